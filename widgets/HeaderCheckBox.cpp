#include "widgets/HeaderCheckBox.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>

namespace {

constexpr int BoxSize = 15;
constexpr int LeftMargin = 4;

// The box as assistive technology sees it: a check box with its state, whose toggle is a
// click, so the list follows it as it follows a click of the pointer. (Qt's own interface
// of a check box toggles it without a click, unseen by whoever listens to clicked().)
class HeaderCheckBoxAccessible final : public QAccessibleWidget {
public:
    explicit HeaderCheckBoxAccessible(QCheckBox* box)
        : QAccessibleWidget(box, QAccessible::CheckBox)
    {}

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = box()->isChecked();
        return state;
    }

    QStringList actionNames() const override
    {
        return QStringList{toggleAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override
    {
        if (action != toggleAction() && action != pressAction())
            QAccessibleWidget::doAction(action);
        else if (box()->isEnabled())
            box()->click();
    }

private:
    QCheckBox* box() const { return static_cast<QCheckBox*>(widget()); }
};

QAccessibleInterface* headerCheckBoxAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String("HeaderCheckBox") && object->isWidgetType())
        return new HeaderCheckBoxAccessible(static_cast<HeaderCheckBox*>(object));
    return nullptr;
}

} // namespace

HeaderCheckBox::HeaderCheckBox(QAbstractItemView* list, QHeaderView* header)
    : QCheckBox(list->parentWidget())
    , m_list(list)
    , m_header(header)
{
    Q_ASSERT(list->parentWidget());
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(&headerCheckBoxAccessible);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    setFixedSize(BoxSize, BoxSize);
    setAccessibleName(tr("Select all"));
    list->installEventFilter(this);
    header->installEventFilter(this);
    connect(header, &QHeaderView::sectionResized, this, &HeaderCheckBox::place);
    connect(header, &QHeaderView::geometriesChanged, this, &HeaderCheckBox::place);
    connect(list->horizontalScrollBar(), &QScrollBar::valueChanged, this, &HeaderCheckBox::place);
    place();
}

bool HeaderCheckBox::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
        place();
        break;
    case QEvent::KeyPress:
        if (watched == m_list && static_cast<QKeyEvent*>(event) == QKeySequence::SelectAll) {
            setChecked(true);
            emit clicked(true);
            return true;
        }
        break;
    default:
        break;
    }
    return QCheckBox::eventFilter(watched, event);
}

void HeaderCheckBox::place()
{
    // Over column 0 of the header, cut off where the header's viewport ends, as a child of
    // the header would be.
    const QWidget* viewport = m_header->viewport();
    const QRect visible(viewport->mapTo(parentWidget(), QPoint(0, 0)), viewport->size());
    const int top = m_header->mapTo(parentWidget(), QPoint(0, 0)).y();
    const QRect box(visible.left() + m_header->sectionViewportPosition(0) + LeftMargin,
                    top + (m_header->height() - BoxSize) / 2, BoxSize, BoxSize);
    move(box.topLeft());
    const QRect shown = box.intersected(visible);
    if (shown == box)
        clearMask();
    else if (!shown.isEmpty())
        setMask(shown.translated(-box.topLeft()));
    // An empty mask would show it whole: out of sight it is hidden instead.
    if (shown.isEmpty() == m_inSight) {
        m_inSight = !shown.isEmpty();
        setVisible(m_inSight);
    }
    raise();
}
