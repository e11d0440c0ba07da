// The fixture of the whole-client stories: the client's own modes and windows against the sample server, over TCP.
#pragma once

#include "sample/server/MapServer.h"
#include "support/Client.h"
#include "ui/framework/WindowId.h"

class UIItemBaseWnd;

class Online : public Client {
protected:
    Online();

    // Frames with the server's steps between them; it stands still otherwise. A wait in vain fails the test.
    void Until(const std::function<bool()>& condition);
    void UntilOpen(WindowId window);
    void Play(uint32_t milliseconds);
    // One step of the server, once what the client has sent has reached it, and until its answers reach the client.
    void Exchange();

    // From the start to the list of characters, through the notice or licence and the lists of any service; after a
    // merge of servers, to the choice of the characters to keep.
    void LogIn(std::string_view account = "marrow");
    // From there, with the selected character, until the map has faded in.
    void PlayCharacter();
    void EnterWorld();
    // Talks to the town's guide and takes her answer `answer`, counted from 1.
    void AskGuide(int answer);
    // Asks the guide for her wares and chooses to buy, until her three goods are listed.
    struct GuideShop {
        UIItemBaseWnd& goods;
        UIItemBaseWnd& picks;
    };
    GuideShop OpenGuideShop();

    // The player's connection to the map server.
    sample::Visitor& ServerSide() { return *m_server.Players().at(0); }
    size_t RequestCount(uint16_t id) const;

    sample::Server m_server{SampleWorldFolder()};
};
