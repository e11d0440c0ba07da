// What the topics of the map server ask of each other.
#pragma once

#include "sample/server/Answers.h"

#include <map>

namespace sample {

constexpr uint32_t kGuideId = 60'000;
constexpr uint32_t kFirstMonsterId = 70'000; // on the first of the map's monster spots

// Also for another cell of the same map. Event::MapLoaded follows when the client is ready.
void WarpTo(Visitor& player, std::string_view map, Point cell);
void StopWalking(Visitor& player);
void Attack(Visitor& player, uint32_t targetId, bool keepsOn);
void StopAttacking(Visitor& player);

// Counts a defeated monster of this job towards the hunts of the character's quests, and tells the client.
void CountKill(Visitor& player, int job);

// Spends a point of the player's guild on one of its skills. False for an id that is not a guild skill's.
bool RaiseGuildSkill(Visitor& player, int skillId);

// All the numbers of the character, after a change to any of them.
void SendStatus(Visitor& player);

// The numbers of the character that one short packet tells, as the client counts them.
enum class Parameter { Hp = 5, Sp = 7, Weight = 24, AttackBonus = 42, DefenceBonus = 46 };
void SendParameter(Visitor& player, Parameter kind, int value);
// Sets the character's hit points, at most the maximum and at least 0, and tells the client.
void SetHp(Visitor& player, int hp);

// What the server knows of an item that it hands out; one it does not know weighs a tenth of a tonic and is not worn.
struct ItemFacts {
    int itemId = 0;
    int weight = 10;  // in tenths, as the client is told the weight
    int location = 0; // where it can be worn
    int attack = 0;   // that it adds while worn
    int defence = 0;
};
ItemFacts FactsOf(int itemId);

// What the worn pieces add to the character's numbers.
struct Bonuses {
    int attack = 0;
    int defence = 0;
};
Bonuses WornBonuses(Character& who);
// Where the piece at the inventory's index is worn; 0 when it is not.
uint32_t WornLocation(Character& who, int index);

// Pieces of one item, as the bag, the cart and the storage hold them.
struct Stack {
    int itemId = 0;
    int type = 0;
    int count = 0;
};

// The stacks of the bag, the cart or the storage, by their index there.
using Stacks = std::map<int, Stack>;
// Takes up to `count` pieces out of a row, and forgets the row once it is empty. Nothing when the row is empty.
Stack TakeStack(Stacks& stacks, int index, int count);
// Adds the pieces to the row, which may be new.
void AddStack(Stacks& stacks, int index, const Stack& stack);
// The row that holds this item already, or the next after the last.
int RowFor(const Stacks& stacks, int itemId);

// Takes up to `count` pieces out of the bag's index and tells the client, with the weight; nothing when the index is
// empty. A trade tells only the weight: the client took the pieces out when they were offered.
Stack TakeFromBag(Visitor& player, int index, int count, bool tellsPieces = true);
// Puts pieces at the bag's index and tells the client, with the weight. The tonics' index holds only tonics.
void PutInBag(Visitor& player, int index, const Stack& stack);
// The bag's index for more of this item: the one that holds it already, unless it is worn, or a new one.
int BagRowFor(Visitor& player, int itemId);
// What lies at the bag's index, the tonics included; an empty stack when nothing does.
Stack InBag(Visitor& player, int index);
// Tells the client what the character carries, in tenths.
void SendWeight(Visitor& player);
// Gives the player back a piece that he dropped, if it lies there. False for any other id.
bool PickUpDropped(Visitor& player, uint32_t groundId);

// The same for the storage, which keeps a stack where it keeps that item already.
Stack TakeFromStorage(Visitor& player, int index, int count);
void PutInStorage(Visitor& player, const Stack& stack);

// Fills the cart with goods and lets the player set up a vending shop with them.
void OpenStall(Visitor& player);
// Asks whether the player buys from the guide or sells to her.
void OpenWares(Visitor& player);
// The tonics that the character carries, at their one inventory index.
int& Tonics(Visitor& player);
constexpr int kTonicIndex = 2;
// Lists what the character keeps in storage, which opens the storage window.
void OpenStorage(Visitor& player);

// Opens the search of the town's vending shops.
void OpenStallSearch(Visitor& player);
// Sends the log of the guild's storage, or says that there is none.
void SendStorageLog(Visitor& player);
// Takes the player to the field with a net, which a click on a wild thing casts.
void LendNet(Visitor& player);
// Puts the player in the queue for the crypt, a dungeon of his own.
void QueueForCrypt(Visitor& player);

// A line in the chat, as if the player had said it.
void Tell(Visitor& player, std::string_view text);

// Tells whoever runs the server what the player did: `deed` follows the character's name.
void Report(Visitor& player, std::string_view deed);

} // namespace sample
