#pragma once
// The generic view of a window model: one widget per control record, placed where the record
// says, kept in step with the records, and every user event forwarded to the model's handler.
// The view decides nothing; after each forwarded event it shows what the model changed.

#include <QHash>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/form/window_model.h"
#include "gui/view_registry.h"

class QKeyEvent;
class QTabWidget;

namespace tessavir::gui {

class CanvasWidget;

struct FormViewOptions {
    std::vector<std::string> raised;  // stacked above their siblings, in this order
    // Canvases the view supplies itself for canvas controls the model does not draw on
    // (decoration such as the about window's picture).
    std::map<std::string, const Canvas*> pictures;
    // Panels that stand out from what lies under them: framed, on the window's background.
    std::vector<std::string> framedPanels;
};

class FormView : public QWidget {
    Q_OBJECT

  public:
    // The view stays in `registry` for its whole life; the registry must outlive it.
    FormView(WindowModel& model, ViewRegistry& registry, FormViewOptions options = {},
             QWidget* parent = nullptr);
    ~FormView() override;

    WindowModel& model() const { return model_; }
    // The widget that shows the control `name`, or null.
    QWidget* widgetOf(const std::string& name) const;

    // Runs one model event, then shows what it changed.
    void forward(const std::function<void()>& event);
    // Copies every record to its widget (cheap when nothing changed) and repaints changed
    // canvases; emits synced().
    void sync();
    // Gives the focus to the form's initial edit box, else to the first that takes typing.
    void focusInitialField();
    void moveRequestedFocus();
    // Enter and Escape that no control has taken, handed to the window model with the control
    // that has the focus; tells whether the key was one of them.
    bool forwardWindowKey(QKeyEvent* event);

  signals:
    void synced();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    struct Binding {
        std::string name;
        ControlKind kind = ControlKind::Edit;
        QWidget* widget = nullptr;
        CanvasWidget* canvas = nullptr;  // for canvas controls
        QTabWidget* tabs = nullptr;      // for tab pages: the tab control holding the page
        Control shown;                   // the record as last applied
        bool applied = false;
    };

    void applyChanges();
    // form_view_build.cpp
    void buildMissing();
    void build(const Control& control);
    QWidget* createWidget(const Control& control, QWidget* container, Binding& binding);
    QWidget* containerOf(const std::string& parentName);
    QTabWidget* tabsFor(const std::string& parentName, QWidget* container, const Control& page);
    void connectEvents(Binding& binding);
    template <typename Field>
    void connectTypedField(Field* field, const std::string& name);
    void watchMouse(QWidget* widget, const std::string& name);
    // Key releases on widgets that report no keys of their own (buttons).
    void watchKeys(QWidget* widget, const std::string& name);
    // True (once) when the click of `name` is the second half of a double-click.
    bool takeSuppressedClick(const std::string& name);
    // The control whose widget has the focus (or holds it), or empty.
    std::string focusedControl() const;
    // form_view_tab_order.cpp
    void orderTabStops();
    // form_view_apply.cpp
    void apply(Binding& binding, const Control& control);
    void applyCanvas(Binding& binding, const Control& control);

    WindowModel& model_;
    ViewRegistry& registry_;
    FormViewOptions options_;
    std::vector<Binding> bindings_;
    std::unordered_map<std::string, size_t> index_;
    std::map<std::string, QTabWidget*> tabControls_;
    QHash<QObject*, std::string> watched_;  // widgets whose clicks and double-clicks are forwarded
    QHash<QObject*, std::string> keyWatched_;  // buttons whose key releases are forwarded
    std::uint64_t syncedRevision_ = 0;
    bool everSynced_ = false;
    bool syncing_ = false;
    bool resyncNeeded_ = false;
    bool releaseAfterDoubleClick_ = false;
    std::string suppressedClick_;
};

}  // namespace tessavir::gui
