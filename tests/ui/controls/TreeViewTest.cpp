// The tree view.
#include "Panel.h"
#include "ui/controls/UITextButton.h"
#include "ui/controls/UITreeView.h"

#include <fmt/format.h>

namespace {

// Bag (Pouch (Pocket), Apple), Chest
struct Tree : Panel {
    UITreeView* m_tree = nullptr;
    // The tree owns the nodes. A node keeps its address when it moves to another parent, so these
    // pointers stay good until it is removed or the tree is reset.
    TREE_NODE *m_bag, *m_pouch, *m_pocket, *m_apple, *m_chest;

    void SetUp() override
    {
        Panel::SetUp();
        m_tree = m_panel->AddChild(std::make_unique<UITreeView>());
        m_tree->CreateTree({200, 100});
        m_tree->Move({10, 10});
        m_bag = Node(nullptr, 1, "Bag");
        m_pouch = Node(m_bag, 2, "Pouch");
        m_pocket = Node(m_pouch, 3, "Pocket");
        m_apple = Node(m_bag, 4, "Apple");
        // Changed afterwards because Node makes containers only. Apple is the one node here that
        // cannot take others in.
        m_apple->isContainer = false;
        m_chest = Node(nullptr, 5, "Chest");
        // The names get their places when the tree draws, and On needs those places.
        Frames();
    }

    // Ids are unique under a parent: asking for one that is already there gives back the existing
    // node, with its old name.
    TREE_NODE* Node(TREE_NODE* parent, int id, const char* name)
    {
        return m_tree->AddNode(parent,
                               {.id = id, .name = name, .isExpanded = true, .isMovable = true, .isContainer = true});
    }

    static Point On(const TREE_NODE* node) { return node->textButton->GetGlobalCoor({5, 5}); }
    // Draws first, since that is when rows out of view have their names put off the screen.
    bool IsShown(const TREE_NODE* node) { return Frames(), node->textButton->Position() != kOffScreen; }
};

TEST_F(Tree, ANodeHandedInWithAnothersToggleButtonsGetsItsOwn)
{
    TREE_NODE given{.id = 7, .name = "Purse", .isExpanded = true, .isContainer = true};
    given.collapsedButton = m_bag->collapsedButton;
    given.expandedButton = m_bag->expandedButton;
    TREE_NODE* purse = m_tree->AddNode(m_pocket, std::move(given));
    // The buttons handed in are not taken over, and a node without children has none of its own;
    // the first child brings them.
    EXPECT_EQ(purse->expandedButton, nullptr);
    Node(purse, 8, "Coin");
    ASSERT_NE(purse->expandedButton, nullptr);
    EXPECT_NE(purse->expandedButton, m_bag->expandedButton);
    // Losing its last child also costs Purse its toggle buttons, which would take the bag's with
    // them if they were shared. It makes Apple the fifth row again too, and five rows are what the
    // tree can show.
    EXPECT_TRUE(m_tree->RemoveChild(purse, 8));
    ASSERT_TRUE(IsShown(m_apple));
    Click(m_bag->expandedButton->GetGlobalCoor({3, 3}));
    EXPECT_FALSE(IsShown(m_apple)) << "the bag's own buttons still work";
}

TEST_F(Tree, NodesOpenCloseAndScroll)
{
    EXPECT_EQ(Node(m_bag, 4, "Again"), m_apple);
    // A click on the name closes an open node and also tells the window, while the toggle button
    // below opens it again.
    Click(On(m_bag));
    EXPECT_FALSE(IsShown(m_apple));
    // The node, and the point on the name's row: its left edge plus the click, and its middle.
    const Rect name = m_bag->textButton->Bounds();
    EXPECT_THAT(m_panel->messages, ElementsAre(fmt::format("98 {} {}", name.x + 5, name.y + name.height / 2)));
    Click(m_bag->collapsedButton->GetGlobalCoor({3, 3}));
    EXPECT_TRUE(IsShown(m_apple));

    TREE_NODE* sixth = Node(m_chest, 6, "Coin");
    EXPECT_FALSE(IsShown(sixth));
    // Six rows with five in view leave one to scroll, so a page moves by one and says so.
    EXPECT_EQ(m_tree->SendMsg(nullptr, WindowMsg::PageDown).Int(), 1);
    EXPECT_TRUE(IsShown(sixth));
    EXPECT_FALSE(IsShown(m_bag));

    // With five rows left nothing is hidden any more, and the view goes back to the top by itself.
    EXPECT_TRUE(m_tree->RemoveChild(m_chest, 6));
    EXPECT_EQ(m_chest->expandedButton, nullptr);
    EXPECT_TRUE(IsShown(m_bag));
    m_tree->Reset();
    EXPECT_EQ(m_tree->Selected(), nullptr);
    // The buttons of the nodes are gone and two children of the tree's own remain. The fixture's
    // node pointers must not be used after the reset.
    EXPECT_EQ(m_tree->Children().size(), 2u);
}

TEST_F(Tree, ANodeMovesIntoAContainerButNeverIntoItself)
{
    // Three drops that change nothing: a node into its own descendant, a node onto the parent it
    // already has, and a node beside the names.
    Drag(On(m_bag), On(m_pocket));
    Drag(On(m_apple), On(m_bag));
    Drag(On(m_apple), m_tree->GetGlobalCoor({180, 5}));
    // A node added at the top level has the root as its parent, while one dropped there further
    // down has null. Code that walks up the tree meets both.
    EXPECT_EQ(m_bag->parent, &m_tree->Root());
    EXPECT_THAT(m_panel->messages, IsEmpty());

    // The window hears of the move while the moved node is still the selected one.
    const TREE_NODE* selectedWhenTold = nullptr;
    m_panel->onMsg = [&](WindowMsg msg, const MsgArgs&) {
        if (msg == WindowMsg::NodeDropped)
            selectedWhenTold = m_tree->Selected();
        return MsgArg();
    };
    // Apple is no container, so the chest goes in beside it, under Apple's parent.
    Drag(On(m_chest), On(m_apple));
    m_panel->onMsg = nullptr;
    EXPECT_EQ(m_chest->parent, m_bag);
    EXPECT_THAT(m_panel->messages, ElementsAre("109"));
    EXPECT_EQ(selectedWhenTold, m_chest);
    EXPECT_EQ(m_tree->Selected(), nullptr);

    // Dropped on the tree's window, a node goes to the end of the top level, once.
    for (auto [node, told] : {std::pair{m_apple, 2u}, {m_apple, 2u}, {m_bag, 3u}}) {
        // The press picks the node up and the message stands for a drop on the window. Apple's
        // move brings the count from 1 to 2, its second drop finds it already last and is not
        // told, and the bag makes it 3.
        MouseDown(On(node));
        m_tree->SendMsg(m_panel, WindowMsg::NodeDropped);
        MouseUp(On(node));
        EXPECT_EQ(m_tree->Root().children.back().get(), node);
        EXPECT_EQ(node->parent, nullptr);
        EXPECT_EQ(m_panel->messages.size(), told);
    }
}

TEST_F(Tree, TheWheelTurnsThreeRowsWhileSomeAreHidden)
{
    const Point empty = m_tree->GetGlobalCoor({150, 95});
    std::vector<TREE_NODE*> coins;
    // Four coins make nine rows with five in view, so the first row can be 4 at most. A notch is
    // three rows: 0 to 3, then 6 cut to 4, back to 1, and two notches up end at 0.
    for (int id = 6; id < 10; ++id)
        coins.push_back(Node(m_chest, id, "Coin"));
    for (auto [notches, first] : {std::pair{-1, 3}, {-1, 4}, {1, 1}, {2, 0}}) {
        Wheel(empty, notches);
        EXPECT_EQ(m_tree->FirstRow(), first) << notches;
    }
    // Scrolls away from the top first, so that the way back after the removal can be seen.
    Wheel(empty, -1);
    for (TREE_NODE* coin : coins)
        m_tree->RemoveNode(*coin);
    EXPECT_TRUE(IsShown(m_bag)) << "back at the top once nothing is hidden";
    Wheel(empty, -1);
    EXPECT_EQ(m_tree->FirstRow(), 0);
}

TEST_F(Tree, ADragLightsItsTargetAndEndsWithTheRelease)
{
    m_tree->m_dropColour = Bgr::Of(255, 0, 0);
    const auto lit = [&] {
        // Highlights are read only after a draw, and the fixed order of the nodes below gives the
        // order of the names.
        Frames();
        std::vector<std::string> names;
        for (TREE_NODE* node : {m_bag, m_pouch, m_pocket, m_apple, m_chest}) {
            if (node->textButton->IsHighlighted())
                names.push_back(node->name);
        }
        return names;
    };
    MouseDown(On(m_apple));
    MoveMouse(On(m_pouch));
    // The target is lit together with all that lies inside it, here Pocket.
    EXPECT_THAT(lit(), ElementsAre("Pouch", "Pocket"));
    MouseUp(m_tree->GetGlobalCoor({150, 95}));
    EXPECT_THAT(lit(), IsEmpty());
    EXPECT_EQ(m_apple->parent, m_bag);

    // A refused drop ends the drag as well: passing over a closed container later does not open it.
    m_pouch->isExpanded = false;
    // The field was set directly, without the tree being told, so it has to be asked to draw.
    m_tree->Invalidate();
    Frames();
    // Bag already holds Apple, so the drop is refused. If the drag went on all the same, the move
    // over the closed Pouch would open it.
    Drag(On(m_apple), On(m_bag));
    MoveMouse(On(m_pouch));
    EXPECT_FALSE(m_pouch->isExpanded);
    EXPECT_THAT(lit(), IsEmpty());
    EXPECT_THAT(m_panel->messages, IsEmpty());
}

TEST_F(Tree, ARowWhoseIconReachesPastTheBottomIsLeftOutAndTheRowsBelowCloseUp)
{
    // Noted before the icon is set, as the rows below move up into these two places.
    const int pouchRow = m_pouch->textButton->Y();
    const int pocketRow = m_pocket->textButton->Y();
    m_pouch->icons = {"basic_interface\\win_bank.bmp"}; // 153 high, in a tree of 100
    m_pouch->iconIndex = 0;
    m_tree->Invalidate();
    EXPECT_FALSE(IsShown(m_pouch));
    // Pocket goes with its parent, though its own row would fit; that is why two rows close up and
    // not one.
    EXPECT_FALSE(IsShown(m_pocket));
    EXPECT_EQ(m_apple->textButton->Y(), pouchRow);
    EXPECT_EQ(m_chest->textButton->Y(), pocketRow);
}

TEST_F(Tree, TheOwnerDecidesOnANewName)
{
    for (bool accept : {false, true}) {
        // A node with 0 starts the renaming, and the last number limits the length: at 4, Pears
        // becomes Pear.
        m_tree->SendMsg(m_panel, WindowMsg::EditNodeName, m_apple, 0, 4);
        EXPECT_FALSE(IsShown(m_apple));
        Type("Pears");
        Press(Key::Return);
        EXPECT_EQ(m_panel->messages.back(), "110 Pear 5");
        // No node and a 2 end the renaming, with the owner's answer last. Until this comes the
        // typed name is only a proposal; the refusal runs first, so that Apple is still there to
        // be kept.
        m_tree->SendMsg(m_panel, WindowMsg::EditNodeName, nullptr, 2, accept);
        EXPECT_EQ(m_apple->name, accept ? "Pear" : "Apple");
        EXPECT_TRUE(IsShown(m_apple));
    }
}

TEST_F(Tree, EndingARenamingPutsTheNameBackAtOnce)
{
    const Point place = m_apple->textButton->Position();
    m_tree->SendMsg(m_panel, WindowMsg::EditNodeName, m_apple, 0, 10);
    Frames();
    // The edit is reached through the focus, which it takes when the renaming starts.
    UIWindow* edit = WindowMgr().GetFocusEdit();
    ASSERT_TRUE(edit);
    EXPECT_EQ(edit->Position(), place);
    m_tree->SendMsg(m_panel, WindowMsg::EditNodeName, nullptr, 2, 0);
    // No Frames between the message and these checks: both places have to be right before the next
    // draw.
    EXPECT_EQ(edit->Position(), kOffScreen);
    EXPECT_EQ(m_apple->textButton->Position(), place);
}

} // namespace
