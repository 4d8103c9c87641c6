#pragma once

#include "tests/support/phone.h"

namespace quibbix {

/// The driver on a platform that has no app; a test builds what it needs.
class Sandbox : private Home, public Driver {
public:
    explicit Sandbox(const PhoneSetup& setup = {})
        : Home(setup), Driver(path(), [](Platform&) { return std::make_unique<Application>(); }) {}

    const Home& home() const { return *this; }
    SceneManager& scenes() { return platform().scenes; }
    Node& screen() { return platform().stage.layer(Layer::Scenes); }
};

}  // namespace quibbix
