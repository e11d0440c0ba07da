// The tree view.
#include "Panel.h"
#include "ui/controls/UITextButton.h"
#include "ui/controls/UITreeView.h"

namespace {

// Bag (Pouch (Pocket), Apple), Chest
struct Tree : Panel {
    UITreeView* m_tree = nullptr;
    TREE_NODE *m_bag, *m_pouch, *m_pocket, *m_apple, *m_chest;

    void SetUp() override
    {
        Panel::SetUp();
        m_tree = m_panel->AddChild<UITreeView>({10, 10, 200, 100});
        m_bag = Node(nullptr, 1, "Bag");
        m_pouch = Node(m_bag, 2, "Pouch");
        m_pocket = Node(m_pouch, 3, "Pocket");
        m_apple = Node(m_bag, 4, "Apple");
        m_apple->isContainer = false;
        m_chest = Node(nullptr, 5, "Chest");
        Frames();
    }

    TREE_NODE* Node(TREE_NODE* parent, int id, const char* name)
    {
        return m_tree->AddNode(parent,
                               {.id = id, .name = name, .isExpanded = true, .isMovable = true, .isContainer = true});
    }

    static Point On(const TREE_NODE* node) { return node->textButton->GetGlobalCoor({5, 5}); }
    bool IsShown(const TREE_NODE* node) { return Frames(), node->textButton->Position() != kOffScreen; }
};

TEST_F(Tree, NodesOpenCloseAndScroll)
{
    EXPECT_EQ(Node(m_bag, 4, "Again"), m_apple);
    Click(On(m_bag));
    EXPECT_FALSE(IsShown(m_apple));
    EXPECT_EQ(m_panel->messages.size(), 1u);
    Click(m_bag->collapsedButton->GetGlobalCoor({3, 3}));
    EXPECT_TRUE(IsShown(m_apple));

    TREE_NODE* sixth = Node(m_chest, 6, "Coin");
    EXPECT_FALSE(IsShown(sixth));
    EXPECT_EQ(m_tree->SendMsg(nullptr, WindowMsg::PageDown).Int(), 1);
    EXPECT_TRUE(IsShown(sixth));
    EXPECT_FALSE(IsShown(m_bag));

    EXPECT_TRUE(m_tree->RemoveChild(m_chest, 6));
    EXPECT_EQ(m_chest->expandedButton, nullptr);
    EXPECT_TRUE(IsShown(m_bag));
    m_tree->Reset();
    EXPECT_EQ(m_tree->Selected(), nullptr);
    EXPECT_EQ(m_tree->Children().size(), 2u);
}

TEST_F(Tree, ANodeMovesIntoAContainerButNeverIntoItself)
{
    Drag(On(m_bag), On(m_pocket));
    Drag(On(m_apple), On(m_bag));
    Drag(On(m_apple), m_tree->GetGlobalCoor({180, 5}));
    EXPECT_EQ(m_bag->parent, &m_tree->Root());
    EXPECT_THAT(m_panel->messages, IsEmpty());

    Drag(On(m_chest), On(m_apple));
    EXPECT_EQ(m_chest->parent, m_bag);
    EXPECT_THAT(m_panel->messages, ElementsAre("109"));
}

TEST_F(Tree, TheOwnerDecidesOnANewName)
{
    for (bool accept : {false, true}) {
        m_tree->SendMsg(m_panel, WindowMsg::EditNodeName, m_apple, 0, 4);
        EXPECT_FALSE(IsShown(m_apple));
        Type("Pears");
        Press(Key::Return);
        EXPECT_EQ(m_panel->messages.back(), "110 Pear 5");
        m_tree->SendMsg(m_panel, WindowMsg::EditNodeName, nullptr, 2, accept);
        EXPECT_EQ(m_apple->name, accept ? "Pear" : "Apple");
        EXPECT_TRUE(IsShown(m_apple));
    }
}

} // namespace
