#include "platform/scenes/scene.h"

namespace quibbix {

Scene::Scene(Stage& stage) : view_(stage.layer(Layer::Scenes).add(stage.content())) {
    view_.setVisible(false);
}

Scene::~Scene() {
    view_.remove();
}

void Scene::after(Millis delay, Action action) const {
    view_.stage().timers().after(delay, whileAlive(std::move(action)));
}

}  // namespace quibbix
