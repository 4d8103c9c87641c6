#pragma once

#include <any>

#include "platform/display/stage.h"

namespace quibbix {

/// What one screen hands the next. The receiver asks for the type it expects.
class SceneParams {
public:
    SceneParams() = default;
    template <class Record>
    explicit SceneParams(Record record) : record_(std::move(record)) {}

    template <class Record>
    const Record* as() const {
        return std::any_cast<Record>(&record_);
    }

private:
    std::any record_;
};

/// A screen or an overlay. It is constructed at its first entry and lives until it is removed; each visit runs from
/// `onWillShow` to `onLeft`. It gets touches and keys only between `onShown` and `onWillLeave`.
class Scene : public Lifetime {
public:
    explicit Scene(Stage& stage);
    virtual ~Scene();

    /// As large as the content area, and transparent.
    Node& view() const { return view_; }

protected:
    /// A timer that ends with the scene.
    void after(Millis delay, Action action) const;

private:
    friend class SceneManager;

    virtual void onCreate(const SceneParams& /*params*/) {}
    virtual void onWillShow(const SceneParams& /*params*/) {}
    virtual void onShown() {}
    virtual void onWillLeave() {}
    virtual void onLeft() {}
    virtual void onDestroy() {}
    /// False leaves the key to the scene below, and in the end to the system, where the back key leaves the app.
    virtual bool onKey(const KeyEvent& /*event*/) { return false; }

    Node& view_;
};

}  // namespace quibbix
