// The "Mesures" window of one study window: every trace's mean, RMS,
// ripple, fundamental, phase and THD in volts or amperes for reference values
// the user sets (with the per-unit value beside), the supply side of the
// rectifiers and AC controllers, and the harmonic bars of a chosen trace.
//
// It is a face over the engine's measurements (measureStudy) and bar chart
// (HarmonicChart) and computes nothing itself. Each study window has its own,
// with its own reference values and chosen trace, made when first asked for
// from the study window's oscillogram menu (entryCaption(), Ctrl+M);
// it follows its study through StudyFace::studyChanged, so every press, timer
// tick and set-up shows at once.
#pragma once

#include "supplyvalues.h"

#include "measures/studymeasures.h"

#include <QWidget>

#include <optional>

class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QTableWidget;
class HarmonicBarsView;
class StudyFace;

class MeasuresWindow : public QWidget {
    Q_OBJECT
public:
    // Columns of the table, after the row header (the trace's name).
    enum Column { Period, Mean, Rms, Ripple, Fundamental, Phase, Thd, ColumnCount };
    // Item data of the table's cells: the value in volts or amperes (NaN
    // where there is none) and the per-unit value.
    static constexpr int PhysicalRole = Qt::UserRole;
    static constexpr int PerUnitRole = Qt::UserRole + 1;

    // The entry of the oscillogram menu that opens the window.
    static QString entryCaption();
    // Adds that entry (Ctrl+M) to the study window's oscillogram menu.
    static void offerFrom(StudyFace &study);
    // The study window's Mesures window, made at the first call.
    static MeasuresWindow &of(StudyFace &study);

    // Shows the window in front, up to date.
    void open();
    // Measures the study again and shows it.
    void refresh();

    const SupplyValues &values() const { return m_values; }
    const std::optional<StudyMeasures> &measures() const { return m_measures; }
    QTableWidget *table() const { return m_table; }
    QComboBox *traceChooser() const { return m_chooser; }
    QDoubleSpinBox *voltsBox() const { return m_volts; }
    QDoubleSpinBox *amperesBox() const { return m_amperes; }
    QDoubleSpinBox *ohmsBox() const { return m_ohms; }
    HarmonicBarsView *bars() const { return m_bars; }

private:
    explicit MeasuresWindow(StudyFace &study);

    QWidget *makeReferences();
    QWidget *makeSupplySide();
    void showReferences();
    void fillTable();
    void fillSupplySide();
    void showChosenTrace();
    // The table's cell for a value of that unit: volts or amperes with the
    // per-unit value beside.
    void setQuantity(int row, Column column, double perUnit, const std::string &unit);
    void setText(int row, Column column, const QString &text);

    StudyFace &m_study;
    SupplyValues m_values;
    std::optional<StudyMeasures> m_measures;
    QString m_chosenTrace;

    QLabel *m_title;
    QLabel *m_noModel;
    QDoubleSpinBox *m_volts;
    QDoubleSpinBox *m_amperes;
    QDoubleSpinBox *m_ohms;
    QLabel *m_voltsCaption;
    QLabel *m_amperesCaption;
    QLabel *m_ohmsCaption;
    QGroupBox *m_supplySide;
    QLabel *m_lineThd;
    QLabel *m_displacement;
    QLabel *m_distortion;
    QLabel *m_powerFactor;
    QTableWidget *m_table;
    QComboBox *m_chooser;
    HarmonicBarsView *m_bars;
};
