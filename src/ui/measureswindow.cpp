/*
 * Builds and updates a study's Mesures window. One keeper object per study window holds the
 * window, which is made on first use and opened from the oscillogram menu or with Ctrl+M. Each
 * refresh measures the study afresh, shows only the reference boxes the traces' units need, fills
 * one table row per trace, shows the supply side when the measures have one, and charts the chosen
 * trace's harmonics. The chooser and the table's current row follow each other, and m_chosenTrace,
 * kept across refreshes, decides which trace is charted.
 */
#include "measureswindow.h"

#include "oscillogrammenu.h"
#include "harmonicbarsview.h"
#include "studyface.h"

#include "core/sharedstate.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>
#include <memory>
#include <numbers>

namespace {

// Large enough to read from the back of a classroom on a projector.
constexpr double ReadingPoints = 12;
// Shown wherever a value is missing or not finite.
const QString Dash = QStringLiteral("—");

// The user's decimal separator, without thousands separators (a "1,127 V"
// would read as a decimal in French), and no "-0.000" for a value that
// rounds to zero.
QString number(double value, int decimals)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    // Values below half a unit of the last decimal become an exact zero: with 3 decimals, -0.0004
    // would print as -0.000 and prints 0.000 instead.
    if (std::abs(value) < 0.5 * std::pow(10.0, -decimals))
        value = 0;
    return locale.toString(value, 'f', decimals);
}

// Four significant figures or so, without an exponent.
QString physicalNumber(double value)
{
    const double size = std::abs(value);
    // Fewer decimals as the value grows: 1234.56 gives 1235, 123.456 gives 123.5, 12.3456 gives
    // 12.35 and 1.23456 gives 1.235.
    return number(value, size >= 1000 ? 0 : size >= 100 ? 1 : size >= 10 ? 2 : 3);
}

QString symbolOf(const std::string &unit)
{
    switch (physicalKind(unit)) {
    case PhysicalKind::Voltage: return QStringLiteral("V");
    case PhysicalKind::Current: return QStringLiteral("A");
    case PhysicalKind::None: break;
    }
    return {};
}

// 0.0523 gives 5.2 %, with the locale's separator; NaN or infinity gives the dash.
QString percent(double fraction) { return std::isfinite(fraction) ? number(fraction * 100, 1) + " %" : Dash; }

QDoubleSpinBox *referenceBox(const QString &name, double low, double high, const QString &suffix)
{
    auto *box = new QDoubleSpinBox;
    box->setObjectName(name);
    box->setRange(low, high);
    box->setDecimals(1);
    box->setSuffix(suffix);
    // Without keyboard tracking, a typed value is reported once, on Enter or on leaving the box,
    // so the window does not refresh for each digit.
    box->setKeyboardTracking(false);
    box->setMinimumWidth(150);
    return box;
}

QLabel *valueLabel(const QString &name, const QString &caption)
{
    auto *label = new QLabel(Dash);
    label->setObjectName(name);
    label->setAccessibleName(caption);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

// Owns a study window's Mesures window. The Mesures window is a window of
// its own, not a child widget of the study window, whose controls stay those
// of its table for every part of the program that walks them; it goes with
// the study window all the same.
class MeasuresKeeper : public QObject {
public:
    // The keeper is found again by this object name among the study window's direct children.
    static constexpr const char *Name = "MesuresKeeper";
    explicit MeasuresKeeper(QObject *studyWindow)
        : QObject(studyWindow)
    {
        setObjectName(Name);
    }
    // The window is owned here and destroyed with the keeper, which the study window deletes as
    // its Qt child.
    std::unique_ptr<MeasuresWindow> window;
};

} // namespace

QString MeasuresWindow::entryCaption() { return QStringLiteral("Mesures et harmoniques…"); }

void MeasuresWindow::offerFrom(StudyFace &study)
{
    // Each activation goes through of(), so the window is made the first time the entry is used,
    // not when it is offered.
    OscillogramMenu::of(&study).addEntry(
        entryCaption(), [&study] { MeasuresWindow::of(study).open(); },
        QKeySequence(Qt::CTRL | Qt::Key_M));
}

MeasuresWindow &MeasuresWindow::of(StudyFace &study)
{
    // Only direct children are searched, and the cast checks that the object found is a keeper.
    auto *keeper = dynamic_cast<MeasuresKeeper *>(
        study.findChild<QObject *>(MeasuresKeeper::Name, Qt::FindDirectChildrenOnly));
    if (!keeper)
        keeper = new MeasuresKeeper(&study);
    // A keeper whose window was reset gets a new one; otherwise the same window is returned every
    // time.
    if (!keeper->window)
        keeper->window.reset(new MeasuresWindow(study));
    return *keeper->window;
}

MeasuresWindow::MeasuresWindow(StudyFace &study)
    : m_study(study)
{
    setObjectName("Mesures");
    QFont reading = font();
    // The size is changed on a copy of the inherited font, so its family and style stay; the title
    // below gets 1.25 times that, 15 points.
    reading.setPointSizeF(ReadingPoints);
    setFont(reading);

    m_title = new QLabel;
    m_title->setObjectName("TitreMesures");
    QFont titleFont = reading;
    titleFont.setBold(true);
    titleFont.setPointSizeF(ReadingPoints * 1.25);
    m_title->setFont(titleFont);
    m_title->setWordWrap(true);

    m_noModel = new QLabel(QStringLiteral("Cette étude n'a pas de modèle à ce réglage : pas de mesure."));
    m_noModel->setObjectName("PasDeMesure");
    m_noModel->setVisible(false);

    m_table = new QTableWidget(0, ColumnCount);
    m_table->setObjectName("TableMesures");
    m_table->setAccessibleName(QStringLiteral("Mesures des courbes"));
    m_table->setAccessibleDescription(
        QStringLiteral("Une ligne par courbe ; valeurs pour les références choisies, valeur réduite entre parenthèses"));
    m_table->setHorizontalHeaderLabels({QStringLiteral("Période"), QStringLiteral("Moyenne"), QStringLiteral("Efficace"),
                                        QStringLiteral("Ondulation\ncrête à crête"), QStringLiteral("Fondamental\n(crête)"),
                                        QStringLiteral("Phase du\nfondamental"), QStringLiteral("THD")});
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setAlternatingRowColors(true);
    // One line a value, the columns as wide as their values.
    m_table->setWordWrap(false);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The last column, THD, takes any width left over.
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->verticalHeader()->setMinimumSectionSize(34);
    // The sheet's font size follows ReadingPoints, so the table and its headers match the rest of
    // the window.
    m_table->setStyleSheet(QStringLiteral("QTableView, QHeaderView { font-size: %1pt; }"
                                          " QTableView::item { padding: 2px 14px; }"
                                          " QHeaderView::section:vertical { font-weight: bold; padding: 0 10px; }")
                               .arg(ReadingPoints));
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // As tall as its lines, no taller: the chart takes the rest.
    m_table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    m_table->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    m_table->setMinimumHeight(160);

    m_chooser = new QComboBox;
    m_chooser->setObjectName("ChoixCourbe");
    m_chooser->setAccessibleName(QStringLiteral("Harmoniques de la courbe"));
    m_chooser->setMinimumWidth(160);
    auto *chooserCaption = new QLabel(QStringLiteral("Harmoniques de la courbe :"));
    chooserCaption->setBuddy(m_chooser);

    m_bars = new HarmonicBarsView;
    m_bars->setObjectName("Harmoniques");
    m_bars->setAccessibleName(QStringLiteral("Barres des harmoniques"));

    auto *chooserRow = new QHBoxLayout;
    chooserRow->addWidget(chooserCaption);
    chooserRow->addWidget(m_chooser);
    chooserRow->addStretch();

    auto *top = new QHBoxLayout;
    top->addWidget(makeReferences(), 1);
    top->addWidget(makeSupplySide(), 1);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->setSpacing(10);
    layout->addWidget(m_title);
    layout->addLayout(top);
    layout->addWidget(m_noModel);
    layout->addWidget(m_table);
    layout->addLayout(chooserRow);
    layout->addWidget(m_bars, 1);
    resize(1180, 960);

    // A hidden window is not measured; open() refreshes before showing, so it catches up then.
    connect(&study, &StudyFace::studyChanged, this, [this] {
        if (isVisible())
            refresh();
    });
    // An empty text, from a chooser without items, is ignored, so the chosen name survives until
    // traces come back.
    connect(m_chooser, &QComboBox::currentTextChanged, this, [this](const QString &name) {
        if (name.isEmpty())
            return;
        m_chosenTrace = name;
        showChosenTrace();
    });
    // Rows and chooser items are in the same order, so moving in the table picks that row's trace,
    // and the chooser's signal then charts it.
    connect(m_table, &QTableWidget::currentCellChanged, this, [this](int row) {
        if (row >= 0 && row < m_chooser->count())
            m_chooser->setCurrentIndex(row);
    });
    auto *close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(close, &QShortcut::activated, this, &QWidget::close);
}

QWidget *MeasuresWindow::makeReferences()
{
    auto *group = new QGroupBox(QStringLiteral("Valeurs de référence"));
    group->setObjectName("References");
    auto *form = new QFormLayout(group);
    m_volts = referenceBox("ValeurTension", 1, 100000, QStringLiteral(" V"));
    m_amperes = referenceBox("ValeurCourant", 0.1, 100000, QStringLiteral(" A"));
    m_ohms = referenceBox("ValeurResistance", 0.1, 1000000, QStringLiteral(" Ω"));
    // The boxes start from m_values; these calls come before the connections below, so they
    // trigger no refresh.
    m_volts->setValue(m_values.volts);
    m_amperes->setValue(m_values.amperes);
    m_ohms->setValue(m_values.ohms);
    m_voltsCaption = new QLabel;
    m_amperesCaption = new QLabel;
    m_ohmsCaption = new QLabel(QStringLiteral("Résistance de charge R :"));
    // Each caption labels its box for screen readers.
    m_voltsCaption->setBuddy(m_volts);
    m_amperesCaption->setBuddy(m_amperes);
    m_ohmsCaption->setBuddy(m_ohms);
    form->addRow(m_voltsCaption, m_volts);
    form->addRow(m_amperesCaption, m_amperes);
    form->addRow(m_ohmsCaption, m_ohms);
    // Each box writes its own member of m_values through a pointer to member and then refreshes;
    // slot = slot copies the binding's value into the capture.
    for (auto [box, slot] : {std::pair{m_volts, &SupplyValues::volts}, std::pair{m_amperes, &SupplyValues::amperes},
                             std::pair{m_ohms, &SupplyValues::ohms}}) {
        connect(box, &QDoubleSpinBox::valueChanged, this, [this, slot = slot](double value) {
            m_values.*slot = value;
            refresh();
        });
    }
    return group;
}

QWidget *MeasuresWindow::makeSupplySide()
{
    m_supplySide = new QGroupBox(QStringLiteral("Côté réseau (courant de ligne)"));
    m_supplySide->setObjectName("CoteReseau");
    auto *form = new QFormLayout(m_supplySide);
    // Each value label is shown beside its caption plus " :", and the bare caption is its
    // accessible name.
    const auto add = [&](const QString &name, const QString &caption) {
        QLabel *value = valueLabel(name, caption);
        form->addRow(caption + " :", value);
        return value;
    };
    m_lineThd = add("ThdLigne", QStringLiteral("THD du courant de ligne"));
    m_displacement = add("FacteurDeplacement", QStringLiteral("Facteur de déplacement (cos φ1)"));
    m_distortion = add("FacteurDistorsion", QStringLiteral("Facteur de distorsion"));
    m_powerFactor = add("FacteurPuissance", QStringLiteral("Facteur de puissance"));
    return m_supplySide;
}

void MeasuresWindow::open()
{
    // Refreshing first keeps the window from ever showing the measures of an earlier state.
    refresh();
    show();
    raise();
    activateWindow();
}

void MeasuresWindow::refresh()
{
    const QString caption = m_study.caption();
    setWindowTitle(QStringLiteral("Mesures – ") + caption);
    m_title->setText(caption);
    // An empty result means the study has no model at this setting; each part below then shows
    // empty or hides.
    m_measures = measureStudy(m_study.study().menuItem(), m_study.state());
    m_noModel->setVisible(!m_measures);
    showReferences();
    fillTable();
    fillSupplySide();
    showChosenTrace();
}

void MeasuresWindow::showReferences()
{
    bool volts = false, amperes = false, ohms = false;
    std::string voltageUnit, currentUnit;
    if (m_measures) {
        for (const TraceMeasures &trace : m_measures->traces) {
            // The first trace in volts and the first in amperes give the units the captions name;
            // any trace in ohms shows the resistance box.
            if (usesVolts(trace.unit) && !volts) {
                volts = true;
                voltageUnit = trace.unit;
            }
            if (usesAmperes(trace.unit) && !amperes) {
                amperes = true;
                currentUnit = trace.unit;
            }
            ohms = ohms || usesOhms(trace.unit);
        }
    }
    m_voltsCaption->setText(referenceCaption(voltageUnit));
    m_amperesCaption->setText(referenceCaption(currentUnit));
    // chopped(2) drops each caption's last two characters, such as the " :" ending the resistance
    // caption, so the accessible name is the bare words.
    m_volts->setAccessibleName(m_voltsCaption->text().chopped(2));
    m_amperes->setAccessibleName(m_amperesCaption->text().chopped(2));
    m_ohms->setAccessibleName(m_ohmsCaption->text().chopped(2));
    for (auto [caption, box, shown] : {std::tuple{m_voltsCaption, m_volts, volts},
                                       std::tuple{m_amperesCaption, m_amperes, amperes},
                                       std::tuple{m_ohmsCaption, m_ohms, ohms}}) {
        caption->setVisible(shown);
        box->setVisible(shown);
    }
}

void MeasuresWindow::fillTable()
{
    const int rows = m_measures ? int(m_measures->traces.size()) : 0;
    QStringList names;
    for (int row = 0; row < rows; ++row)
        names << QString::fromStdString(m_measures->traces[std::size_t(row)].name);

    // The same traces keep their rows, so that the selection stays.
    QStringList shown;
    for (int row = 0; row < m_table->rowCount(); ++row)
        shown << (m_table->verticalHeaderItem(row) ? m_table->verticalHeaderItem(row)->text() : QString());
    // Rebuilding clears the cells and refills the chooser under a signal blocker, so resetting the
    // chooser does not overwrite m_chosenTrace.
    if (shown != names) {
        m_table->clearContents();
        m_table->setRowCount(rows);
        m_table->setVerticalHeaderLabels(names);
        const QSignalBlocker quiet(m_chooser);
        m_chooser->clear();
        m_chooser->addItems(names);
        if (!names.contains(m_chosenTrace) && !names.isEmpty())
            m_chosenTrace = names.contains("Uc") ? QStringLiteral("Uc") : names.first();
        // Signals are still blocked here, so this does not chart anything; showChosenTrace does
        // that at the end of refresh.
        m_chooser->setCurrentText(m_chosenTrace);
    }

    for (int row = 0; row < rows; ++row) {
        const TraceMeasures &trace = m_measures->traces[std::size_t(row)];
        const TraceQuantities &q = trace.quantities;
        // A period of 20 ms prints as 20.00 ms; a non-finite period shows the dash.
        setText(row, Period, std::isfinite(trace.periodMs) ? number(trace.periodMs, 2) + " ms" : Dash);
        setQuantity(row, Mean, q.mean, trace.unit);
        setQuantity(row, Rms, q.rms, trace.unit);
        setQuantity(row, Ripple, q.ripple, trace.unit);
        setQuantity(row, Fundamental, q.fundamental, trace.unit);
        const bool hasFundamental = std::isfinite(q.thd);
        // The phase is held in radians, so pi/2 prints as 90.0°; it is shown only when THD is
        // finite, the same test that says a fundamental exists.
        setText(row, Phase, hasFundamental ? number(q.fundamentalPhase * 180 / std::numbers::pi, 1) + "°" : Dash);
        setText(row, Thd, percent(q.thd));
        // The raw fraction is kept in the item under PerUnitRole, beside the rounded text.
        m_table->item(row, Thd)->setData(PerUnitRole, q.thd);
    }
}

void MeasuresWindow::setText(int row, Column column, const QString &text)
{
    QTableWidgetItem *item = m_table->item(row, column);
    // Each cell's item is made on first use; clearContents drops the items, so a rebuilt table
    // makes them again, centred.
    if (!item) {
        item = new QTableWidgetItem;
        item->setTextAlignment(Qt::AlignCenter);
        m_table->setItem(row, column, item);
    }
    item->setText(text);
}

void MeasuresWindow::setQuantity(int row, Column column, double perUnit, const std::string &unit)
{
    // scale is empty when the reference values give no factor for this unit; the cell then shows
    // only the reduced value and stores NaN as its physical value.
    const std::optional<double> scale = m_values.scale(unit);
    const QString reduced = "(" + number(perUnit, 3) + "·" + QString::fromStdString(unit) + ")";
    const double physical = scale ? perUnit * *scale : std::nan("");
    // For example, 0.9 per unit with a scale of 230 in a voltage unit gives 207.0 V, then
    // (0.900·unit) after two spaces.
    setText(row, column, scale ? physicalNumber(physical) + " " + symbolOf(unit) + "  " + reduced : reduced);
    m_table->item(row, column)->setData(PhysicalRole, physical);
    m_table->item(row, column)->setData(PerUnitRole, perUnit);
}

void MeasuresWindow::fillSupplySide()
{
    // Without measures, or without a supply side, the whole group is hidden and its labels keep
    // their earlier values.
    const std::optional<SupplyQuantities> supply = m_measures ? m_measures->supply : std::nullopt;
    m_supplySide->setVisible(supply.has_value());
    if (!supply)
        return;
    m_lineThd->setText(percent(supply->lineCurrentThd));
    m_displacement->setText(number(supply->displacementFactor, 3));
    m_distortion->setText(number(supply->distortionFactor, 3));
    m_powerFactor->setText(number(supply->powerFactor, 3));
}

void MeasuresWindow::showChosenTrace()
{
    // The chosen trace's line is shown selected in the table.
    const int row = m_chooser->findText(m_chosenTrace);
    // The row is selected only when it is not already current, so the table's currentCellChanged
    // does not go round again through the chooser.
    if (row >= 0 && row < m_table->rowCount() && m_table->currentRow() != row) {
        m_table->selectRow(row);
        m_table->scrollToItem(m_table->item(row, Mean));
    }
    // The chart takes the trace with the chosen name; a name that matches no trace, or having no
    // measures, clears it.
    if (m_measures)
        for (const TraceMeasures &trace : m_measures->traces)
            if (QString::fromStdString(trace.name) == m_chosenTrace) {
                m_bars->setTrace(trace);
                return;
            }
    m_bars->setTrace(std::nullopt);
}
