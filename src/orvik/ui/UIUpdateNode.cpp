/*
 * Splices nodes into a tree of first-child and next-sibling links, and takes such a tree apart.
 */
#include "orvik/ui/UIUpdateNode.h"

#include "orvik/ui/UIUpdateTools.h"

namespace Orvik {

void UIUpdateNode::AttachedAsSibling(UIUpdateNode* target) {
    if (target) mSibling = std::exchange(target->mSibling, this);
}

void UIUpdateNode::AttachedAsChild(UIUpdateNode* target) {
    if (target) mSibling = std::exchange(target->mChild, this);
}

// Dispose drops both links, so the nodes they lead to have to be released before it runs.
void UIUpdateNode::Release() {
    if (mChild) mChild->Release();
    if (mSibling) mSibling->Release();
    Dispose();
}

void UIUpdateNode::Dispose() {
    Target = nullptr;
    mSibling = nullptr;
    mChild = nullptr;
}

std::string UIUpdateNode::ToString() const {
    return UIUpdateTools::StringUIUpdateNode(this);
}

}  // namespace Orvik
