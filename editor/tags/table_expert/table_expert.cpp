/*
 * Lays out the table dialog and turns its fields, the grid and the heading counts into the table's
 * text. The row and column spin boxes drive the grid through signals, while the two heading counts
 * are read only when procesaTabla() builds the text. Both rendering and confirming go through
 * procesaTabla(), which closes an open cell editor first. The grid and the viewer share one
 * stacked place, and which of them shows is the only record of the mode.
 */
#include "editor/tags/table_expert/table_expert.h"

#include "editor/tags/dialogs/controls.h"
#include "editor/tags/dialogs/table_dialogs.h"
#include "editor/tags/table_expert/row_grid.h"
#include "engine/view/page_view.h"
#include "platform/desktop.h"
#include "platform/errors.h"
#include "platform/text.h"
#include "shared/utilities.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolButton>

namespace editor {
namespace {

constexpr int startCount = 3;
constexpr int maxColumns = 30;
constexpr int maxRows = 999;
constexpr int maxHeadings = 99;
constexpr QSize startSize(700, 460);
/// What the columns leave free of the grid's width at the start.
constexpr int spareWidth = 10;
constexpr int countGap = 8;

// A value that is too high is replaced inside the signal: with a count of 3, entering 5 calls
// setValue(3), which runs the handler once more with a value it accepts, and then beeps.
void limitHeadings(QSpinBox* headings, const QSpinBox* count)
{
    QObject::connect(headings, &QSpinBox::valueChanged, headings, [headings, count](int value) {
        if (value > count->value()) {
            headings->setValue(count->value());
            platform::beep();
        }
    });
}

} // namespace

// The spin boxes and the grid start from the same startCount, because connectCounts() passes on
// only later changes.
TTablaExpNet::TTablaExpNet(QWidget* owner)
    : TagDialog("Table Expert", owner), m_fields(new TableFields),
      SCol(spinField("SCol", 1, maxColumns, startCount)),
      Srow(spinField("Srow", 1, maxRows, startCount)), SHCol(spinField("SHCol", 0, maxHeadings, 0)),
      Shrow(spinField("Shrow", 0, maxHeadings, 1)), Grid1(new TRowGrid(startCount, startCount)),
      Viewer(new engine::TPageView), m_gridOrViewer(new QStackedWidget)
{
    setObjectName("TablaExpNet");
    setWindowFlag(Qt::WindowMaximizeButtonHint);

    m_fields->ETW->setText("100");
    m_fields->CB->setChecked(true);
    m_fields->EBW->setText("1");
    m_fields->ECP->setText("2");
    setHint(m_fields->ECS, "Space between each cell (in pixels)");
    setHint(m_fields->ECP, "Space between the border of the cell and the contents (in pixels)");
    form()->addRow(m_fields);
    wrapWhenNarrow(m_fields->measuresAndCaption());
    form()->addRow(makeToolRow());
    connectCounts();

    Grid1->setObjectName("Grid1");
    Viewer->setObjectName("Viewer");
    m_gridOrViewer->addWidget(Grid1);
    m_gridOrViewer->addWidget(Viewer);
    addStretchingArea(m_gridOrViewer);

    fitScreenWidth();
    // The minimum is applied last, so it wins over a screen too small for it.
    resize(startSize.boundedTo(screenRoom()).expandedTo(minimumSizeHint()));
    // The layout is worked out now, as the window has not been shown and the stack's width would
    // not yet follow the new size.
    layout()->activate();
    const int cellsWidth = m_gridOrViewer->width() - Grid1->verticalHeader()->sizeHint().width();
    // With 640 pixels for the cells, (640 - 10) / 3 makes each column 210 wide; columns added
    // later start at that width too.
    Grid1->horizontalHeader()->setDefaultSectionSize(
        shared::RoundToInt((cellsWidth - spareWidth) / double{startCount}));
}

QString TTablaExpNet::procesaTabla()
{
    Grid1->finishEditing();
    TableContents contents = Grid1->contents();
    contents.headingColumns = SHCol->value();
    contents.headingRows = Shrow->value();
    return tableText(m_fields->values(), contents);
}

QLayout* TTablaExpNet::makeToolRow()
{
    const struct {
        QSpinBox* spin;
        const char* label;
        const char* hint;
    } counts[] = {
        {SCol, "# &col.", "Number of columns of the table"},
        {Srow, "# &rows", "Number of rows of the table"},
        {SHCol, "# h.co&l.", "Number of heading columns"},
        {Shrow, "# &h.rows", "Number of heading rows"},
    };
    auto* numbers = new QHBoxLayout;
    for (const auto& [spin, label, hint] : counts) {
        setHint(spin, hint);
        numbers->addWidget(labelFor(spin, label));
        numbers->addWidget(spin);
        numbers->addSpacing(countGap);
    }
    numbers->addStretch();
    auto* buttons = new QHBoxLayout;
    auto* row = new QBoxLayout(QBoxLayout::LeftToRight);
    row->addLayout(numbers, 1);
    row->addLayout(buttons);
    wrapWhenNarrow(row);

    const auto render = platform::guarded([this] { display2Click(); });
    QToolButton* display2 = iconButton("display2", "render", "Render/unrender table");
    connect(display2, &QToolButton::clicked, this, render);
    auto* renderKey = new QShortcut(Qt::CTRL | Qt::Key_R, this);
    // Held down, the keys would otherwise flip between grid and table over and over.
    renderKey->setAutoRepeat(false);
    connect(renderKey, &QShortcut::activated, this, render);
    buttons->addWidget(display2);

    QToolButton* clearGrid = iconButton("clearGrid", "clear_table", "Clear table");
    connect(clearGrid, &QToolButton::clicked, this, &TTablaExpNet::clearGridClick);
    buttons->addWidget(clearGrid);
    buttons->addStretch();
    return row;
}

void TTablaExpNet::connectCounts()
{
    connect(SCol, &QSpinBox::valueChanged, Grid1, &TRowGrid::showColumns);
    connect(Srow, &QSpinBox::valueChanged, Grid1, &TRowGrid::showRows);
    limitHeadings(SHCol, SCol);
    limitHeadings(Shrow, Srow);
}

void TTablaExpNet::display2Click()
{
    if (m_gridOrViewer->currentWidget() == Viewer) {
        m_gridOrViewer->setCurrentWidget(Grid1);
        return;
    }
    // The text is built anew on each switch to the viewer, so it shows edits made in between.
    const QString table = procesaTabla();
    m_gridOrViewer->setCurrentWidget(Viewer);
    Viewer->ShowHtmlStrings(platform::splitLines(table));
}

void TTablaExpNet::clearGridClick()
{
    // An editor left open could write its text back into the cleared grid.
    Grid1->finishEditing();
    // Takes hidden cells as well, but leaves the headings, so alignments and widths stay.
    Grid1->clearContents();
    Grid1->setCurrentCell(0, 0);
}

void TTablaExpNet::prepare()
{
    m_gridOrViewer->setCurrentWidget(Grid1);
}

bool TTablaExpNet::confirm()
{
    // When the values are refused, TagText keeps what it had.
    if (!m_fields->acceptsValues())
        return false;
    TagText = procesaTabla();
    return true;
}

} // namespace editor
