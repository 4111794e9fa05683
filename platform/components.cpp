/*
 * Keeps each component in its owner's list, so deleting an owner deletes everything it owns.
 */
#include "components.h"

#include <algorithm>

TComponent::TComponent(TComponent* Owner) : owner_(Owner) {
    if (owner_) owner_->owned_.push_back(this);
}

TComponent::~TComponent() {
    DestroyComponents();
    if (owner_) {
        auto& siblings = owner_->owned_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
}

void TComponent::DestroyComponents() {
    while (!owned_.empty()) {
        TComponent* component = owned_.back();
        owned_.pop_back();
        // Cleared first, so the child's destructor skips removing itself from a list it has
        // already left.
        component->owner_ = nullptr;
        delete component;
    }
}
