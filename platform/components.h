// The component tree: owners delete what they own.
#pragma once

#include "ansistring.h"

#include <functional>
#include <vector>

class TObject {
public:
    virtual ~TObject() = default;
};

using TNotifyEvent = std::function<void(TObject* Sender)>;

class TComponent : public TObject {
public:
    explicit TComponent(TComponent* Owner);
    ~TComponent() override;  // deletes the owned components, newest first
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    AnsiString Name;
    TComponent* Owner() const { return owner_; }
    const std::vector<TComponent*>& Components() const { return owned_; }
    // Deletes the owned components now, newest first (the application does
    // this when the program ends, while the windows can still be torn down).
    void DestroyComponents();

private:
    TComponent* owner_;
    std::vector<TComponent*> owned_;
};
