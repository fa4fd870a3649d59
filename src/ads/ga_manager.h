#pragma once
// The game's thin wrapper around the analytics client: one wrapper for the whole run, on an
// object that survives scene loads; a later one removes itself. Scenes send their design
// event through `Instance` and skip it when no wrapper exists.
#include <string>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"

class GAManager : public engine::Behaviour {
public:
    static inline engine::Ref<GAManager> Instance;

    void LogDesignEvent(const std::string& eventName);

protected:
    void Awake() override;

private:
    void InitGA();
};
