/*
 * Implements the tabbed page control on a QTabWidget and the sheets shown on its tabs. A sheet
 * created with a page control adds itself to pages_ and adds its TabPage widget as a tab;
 * whichever side is destroyed first unlinks itself from the other. ActivePage maps the current tab
 * widget back to its sheet. Each TabPage passes context-menu requests to its sheet's
 * OnContextPopup through Application->Dispatch, and accepts the event only when the handler sets
 * handled.
 */
#include "page_control.h"

#include "application.h"

#include <QContextMenuEvent>
#include <QTabWidget>
#include <algorithm>

namespace {

class TabPage : public QWidget {
public:
    explicit TabPage(TTabSheet* sheet) : sheet_(sheet) {}

protected:
    void contextMenuEvent(QContextMenuEvent* event) override {
        // With no handler the event is ignored, so it goes on to the parent widget.
        if (!sheet_->OnContextPopup) {
            event->ignore();
            return;
        }
        const TContextPopupEvent handler = sheet_->OnContextPopup;
        bool handled = false;
        // The position is in the page's own coordinates.
        const TPoint position{event->pos().x(), event->pos().y()};
        Application->Dispatch([&] { handler(sheet_, position, handled); });
        if (handled) event->accept();
        else event->ignore();
    }

private:
    TTabSheet* sheet_;
};

}  // namespace

TPageControl::TPageControl(TComponent* Owner)
    : TControl(Owner, new QTabWidget),
      ActivePage(
          [this]() -> TTabSheet* {
              // Null when there are no tabs or the current widget belongs to no sheet.
              QWidget* current = Tabs() ? Tabs()->currentWidget() : nullptr;
              for (TTabSheet* page : pages_)
                  if (page->Widget() == current) return page;
              return nullptr;
          },
          [this](TTabSheet* const& page) {
              // A null sheet, or one without a widget, is ignored.
              if (Tabs() && page && page->Widget()) Tabs()->setCurrentWidget(page->Widget());
          }) {
    SetBounds(0, 0, 289, 193);
}

TPageControl::~TPageControl() {
    // Sheets that outlive the control stop referring to it.
    for (TTabSheet* page : pages_) page->pageControl_ = nullptr;
}

QTabWidget* TPageControl::Tabs() const { return static_cast<QTabWidget*>(widget_.data()); }

void TPageControl::SelectNextPage(bool goForward) {
    QTabWidget* tabs = Tabs();
    if (!tabs || tabs->count() == 0) return;
    const int count = tabs->count();
    int index = tabs->currentIndex();
    for (int step = 0; step < count; ++step) {
        // Adding count - 1 modulo count steps back one; e.g. with 4 tabs, going backward from 0
        // reaches 3. Hidden tabs are skipped, and if none is visible nothing changes.
        index = (index + (goForward ? 1 : count - 1)) % count;
        if (tabs->isTabVisible(index)) {
            tabs->setCurrentIndex(index);
            return;
        }
    }
}

TTabSheet::TTabSheet(TComponent* Owner, TPageControl* pageControl)
    : TControl(Owner, nullptr),
      Caption([this] { return caption_; },
              [this](const AnsiString& v) {
                  caption_ = v;
                  // The caption is always stored; the tab text changes only while the sheet is on
                  // a page control.
                  if (pageControl_ && pageControl_->Tabs() && widget_)
                      pageControl_->Tabs()->setTabText(pageControl_->Tabs()->indexOf(widget_), QString::fromStdString(v));
              }),
      pageControl_(pageControl) {
    widget_ = new TabPage(this);
    if (pageControl_) {
        AttachTo(pageControl_, false);
        pageControl_->pages_.push_back(this);
        // The tab starts with empty text until Caption is set.
        if (pageControl_->Tabs()) pageControl_->Tabs()->addTab(widget_, QString());
    }
}

TTabSheet::~TTabSheet() {
    if (pageControl_) {
        auto& pages = pageControl_->pages_;
        pages.erase(std::remove(pages.begin(), pages.end(), this), pages.end());
    }
}

// The page control sizes its pages.
void TTabSheet::DoSetBounds(int, int, int, int) {}

// The tab widget sets the page's geometry.
QRect TTabSheet::CurrentBounds() const { return widget_ ? widget_->geometry() : QRect(); }

// A hidden sheet loses its tab.
void TTabSheet::DoSetVisible(bool visible) {
    // visible_ is always stored; the tab itself is shown or hidden only while attached.
    visible_ = visible;
    if (pageControl_ && pageControl_->Tabs() && widget_)
        pageControl_->Tabs()->setTabVisible(pageControl_->Tabs()->indexOf(widget_), visible);
}
