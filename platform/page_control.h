// The page control and its tab sheets.
#pragma once

#include "controls.h"

class QTabWidget;

using TContextPopupEvent = std::function<void(TObject* Sender, const TPoint& MousePos, bool& Handled)>;

class TPageControl;

// A tab sheet is a control tied to one page control. It handles its own bounds and visibility, and
// TPageControl, as its friend, reaches pageControl_ and caption_.
class TTabSheet : public TControl {
public:
    TTabSheet(TComponent* Owner, TPageControl* pageControl);
    ~TTabSheet() override;
    TextProperty Caption;
    // The handler may set Handled through the reference.
    TContextPopupEvent OnContextPopup;
    TPageControl* PageControl() const { return pageControl_; }

protected:
    void DoSetBounds(int left, int top, int width, int height) override;
    QRect CurrentBounds() const override;
    void DoSetVisible(bool visible) override;

private:
    friend class TPageControl;
    TPageControl* pageControl_;
    AnsiString caption_;
};

class TPageControl : public TControl {
public:
    explicit TPageControl(TComponent* Owner);
    ~TPageControl() override;
    // ActivePage reads and writes through getter and setter functions, as every Property does.
    Property<TTabSheet*> ActivePage;
    const std::vector<TTabSheet*>& Pages() const { return pages_; }
    // Shows the page after the active one (used by "Weiter"); wraps around.
    void SelectNextPage(bool goForward = true);
    // QTabWidget is only declared here, so code that calls into it must include its header.
    QTabWidget* Tabs() const;

private:
    friend class TTabSheet;
    std::vector<TTabSheet*> pages_;
};
