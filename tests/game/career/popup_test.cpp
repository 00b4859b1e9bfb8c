/*
 * Fires the onClick handlers of a popup's two buttons and checks whether its root node survives
 * each.
 */
#include "engine/ui/controls.h"
#include "support/game_test.h"

namespace vesk {
namespace {

TEST_F(GameTest, APopupsBuyButtonLeavesItStandingAndItsCloseButtonClosesIt) {
    Node& popup = spawn(R"(
        DestroyRootGameobject: {sec: 0.1}
        children:
          - {name: Buy, Button: {onClick: DestroyRootGameobject.BuyNow}}
          - {name: Close, Button: {onClick: DestroyRootGameobject.DestrS}})");
    // The Ref tests false once its node is destroyed; the plain reference could not be checked
    // then.
    const Ref<Node> root = popup;
    root->find("Buy")->get<Button>()->onClick(*root->find("Buy"));
    run(0.5f);
    ASSERT_TRUE(root);
    root->find("Close")->get<Button>()->onClick(*root->find("Close"));
    run(0.5f);
    EXPECT_FALSE(root);
}

}  // namespace
}  // namespace vesk
