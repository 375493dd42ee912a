#pragma once
// The form views alive, so that the platform can bring every one of them up to date while the
// model pauses, repaints or opens a modal window in the middle of a handler. The platform owns
// it; each view joins it when built and leaves it when destroyed.

#include <vector>

namespace tessavir::gui {

class FormView;

class ViewRegistry {
  public:
    ViewRegistry() = default;
    ViewRegistry(const ViewRegistry&) = delete;
    ViewRegistry& operator=(const ViewRegistry&) = delete;
    ~ViewRegistry();

    void add(FormView* view);
    void remove(FormView* view);
    bool contains(const FormView* view) const;
    // A copy: whatever the caller does to a view cannot disturb its loop.
    std::vector<FormView*> live() const { return views_; }
    // Syncs every view alive.
    void syncAll() const;

  private:
    std::vector<FormView*> views_;
};

}  // namespace tessavir::gui
