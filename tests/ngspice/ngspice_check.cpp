// An independent check of the measurements: ngspice simulates ideal circuits
// of one study per family (switches driven at the study's delay or duty
// cycle), and the mean, RMS and THD of its waveforms must agree with the
// engine's model: mean and RMS within 1 % (of the RMS, so that a mean near
// zero is not judged on its noise), THD within 2 points.
//
// Everything is per-unit: the supply's RMS voltage (or E) is 1 V, the smooth
// load current 1 A, the resistive load 1 Ω. The circuits run several periods
// on a fixed maximum step and are measured over the last period of each
// trace, by trapezoidal sums on ngspice's own time points.
//
// Exits 77 (skipped) when ngspice is not installed.
#include "core/sharedstate.h"
#include "measures/studymeasures.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

constexpr double Pi = std::numbers::pi;
constexpr int SkipCode = 77;

// One waveform from ngspice: time in seconds and value.
struct Samples {
    std::vector<double> time, value;
};

struct Measured {
    double mean = 0, rms = 0, thd = 0;
};

// Mean, RMS and THD over [end − period, end], by trapezoids on the simulated
// points (the switching instants are time points of the simulation).
Measured measureLastPeriod(const Samples &s, double period)
{
    const double end = s.time.back(), start = end - period;
    const double w = 2 * Pi / period;
    double sum = 0, sumSquares = 0, sumCos = 0, sumSin = 0;
    for (std::size_t k = 1; k < s.time.size(); ++k) {
        const double t0 = s.time[k - 1], t1 = s.time[k];
        if (t1 <= start)
            continue;
        double a = t0, ya = s.value[k - 1];
        if (a < start) {
            ya += (s.value[k] - ya) * (start - a) / (t1 - a);
            a = start;
        }
        const double yb = s.value[k], dt = t1 - a;
        sum += (ya + yb) / 2 * dt;
        sumSquares += (ya * ya + yb * yb) / 2 * dt;
        sumCos += (ya * std::cos(w * a) + yb * std::cos(w * t1)) / 2 * dt;
        sumSin += (ya * std::sin(w * a) + yb * std::sin(w * t1)) / 2 * dt;
    }
    Measured m;
    m.mean = sum / period;
    m.rms = std::sqrt(sumSquares / period);
    const double h1 = std::hypot(sumCos, sumSin) * 2 / period / std::sqrt(2.0);
    m.thd = std::sqrt(std::max(0.0, m.rms * m.rms - m.mean * m.mean - h1 * h1)) / h1;
    return m;
}

// One circuit: the study and its setting, the netlist's elements, and which
// simulated expression stands for which of the model's traces.
struct Probe {
    std::string trace;      // the model's name
    std::string expression; // an ngspice vector expression
};

struct Circuit {
    std::string study;
    double setting;
    double periodSeconds; // the period of the circuit's drive
    std::string elements;
    std::vector<Probe> probes;
};

std::string number(double v)
{
    std::ostringstream out;
    out.precision(12);
    out << v;
    return out.str();
}

// Ideal switches: a closed switch is 1 µΩ, an open one 1 MΩ. SW closes above
// 0.5 V of control, SWN below (its control is taken reversed).
const std::string SwitchModels = ".model SW SW(VT=0.5 VH=0 RON=1e-6 ROFF=1e6)\n"
                                 ".model SWN SW(VT=-0.5 VH=0 RON=1e-6 ROFF=1e6)\n";

// A 0/1 drive that is high from `delay` for `width`, every `period` (1 ns edges).
std::string pulse(const std::string &name, const std::string &node, double delay, double width, double period)
{
    return name + " " + node + " 0 PULSE(0 1 " + number(delay) + " 1n 1n " + number(width - 1e-9) + " " +
           number(period) + ")\n";
}

const std::string Supply = "Vs a b SIN(0 1.414213562373 50)\n";

// The single-phase fully controlled bridge on a smooth load current: T1-T4
// conduct from the delay for half a period, T2-T3 the other half.
Circuit thyristorBridge(double delayDegrees)
{
    const double period = 0.02;
    return {"MonoToutThyristors", delayDegrees, period,
            Supply + pulse("Vg", "g", delayDegrees / 360 * period, period / 2, period) +
                "S1 a p g 0 SW\nS4 n b g 0 SW\nS3 b p 0 g SWN\nS2 n a 0 g SWN\n"
                "Iload p n DC 1\nRb b 0 1e9\n",
            {{"Uc", "v(p)-v(n)"}, {"i", "-i(vs)"}}};
}

// The six-thyristor bridge on a smooth load current: each thyristor conducts
// for a third of a period from its natural commutation point plus the delay,
// the positive group's a third of a period apart, the negative group's half a
// period after them; Ud is across the positive-group thyristor of phase 1.
Circuit sixPulseBridge(double delayDegrees)
{
    const double period = 0.02;
    std::string elements;
    for (int phase = 1; phase <= 3; ++phase) {
        const std::string k = std::to_string(phase);
        const double start = (30 + delayDegrees + 120 * (phase - 1)) / 360 * period;
        elements += "Vs" + k + " a" + k + " 0 SIN(0 1.414213562373 50 0 0 " + number(-120.0 * (phase - 1)) + ")\n";
        elements += pulse("Vgp" + k, "gp" + k, start, period / 3, period);
        elements += pulse("Vgn" + k, "gn" + k, start + period / 2, period / 3, period);
        elements += "Sp" + k + " a" + k + " p gp" + k + " 0 SW\nSn" + k + " n a" + k + " gn" + k + " 0 SW\n";
    }
    elements += "Iload p n DC 1\n";
    return {"TriToutThyristors", delayDegrees, period, elements,
            {{"Uc", "v(p)-v(n)"}, {"Ud", "v(a1)-v(p)"}, {"i1", "-i(vs1)"}}};
}

// The single-phase AC controller on a 1 Ω resistor: the triac conducts from
// the delay to the end of each half-period.
Circuit acController(double delayDegrees)
{
    const double period = 0.02, delay = delayDegrees / 360 * period;
    return {"Monophase", delayDegrees, period,
            Supply + "Rb b 0 1e9\n" + pulse("Vg", "g", delay, period / 2 - delay, period / 2) +
                "St a c g 0 SW\nRload c b 1\n",
            {{"Uc", "v(c)-v(b)"}, {"Ud", "v(a)-v(c)"}, {"i", "-i(vs)"}}};
}

// The series chopper on E = 1 V: the switch for a·T, the free-wheeling diode
// (here its complementary switch) for the rest; any load, here 1 Ω.
Circuit seriesChopper(double dutyHundredths)
{
    const double period = 1e-3;
    return {"Serie", dutyHundredths, period,
            "Ve e 0 DC 1\n" + pulse("Vg", "g", 0, dutyHundredths / 100 * period, period) +
                "Sh e c g 0 SW\nSd c 0 0 g SWN\nRload c 0 1\n",
            {{"Uc", "v(c)"}, {"Uh", "v(e)-v(c)"}}};
}

// The six-step voltage inverter on E = 1 V: each leg's upper switch for half
// a period, the legs a third of a period apart, a star of 1 Ω resistors.
Circuit voltageInverter(double speedPercent)
{
    const double period = 0.02 * 100 / speedPercent;
    std::string elements = "Ve e 0 DC 1\n";
    for (int leg = 1; leg <= 3; ++leg) {
        const std::string k = std::to_string(leg);
        elements += pulse("Vg" + k, "g" + k, (leg - 1) * period / 3, period / 2, period);
        elements += "Su" + k + " e " + k + " g" + k + " 0 SW\nSl" + k + " " + k + " 0 0 g" + k + " SWN\n";
        elements += "Rl" + k + " " + k + " star 1\n";
    }
    return {"Tension", speedPercent, period, elements,
            {{"u12", "v(1)-v(2)"}, {"u23", "v(2)-v(3)"}, {"u31", "v(3)-v(1)"}}};
}

// Runs the circuit for five periods of its drive and reads each probe's
// points over the last two.
bool simulate(const Circuit &circuit, const std::filesystem::path &dir, std::vector<Samples> &out)
{
    const double period = circuit.periodSeconds;
    const std::string stem = circuit.study + "-" + number(circuit.setting);
    const std::filesystem::path netlist = dir / (stem + ".cir");
    const std::filesystem::path data = dir / (stem + ".txt");
    const std::filesystem::path log = dir / (stem + ".log");
    std::ofstream cir(netlist);
    cir << circuit.study << "\n" << circuit.elements << SwitchModels << ".control\n";
    cir << "tran " << number(period / 10000) << " " << number(5 * period) << " " << number(3 * period) << " "
        << number(period / 10000) << "\n";
    std::string vectors;
    for (std::size_t k = 0; k < circuit.probes.size(); ++k) {
        cir << "let p" << k << " = " << circuit.probes[k].expression << "\n";
        vectors += " p" + std::to_string(k);
    }
    // Without an explicit quit, batch mode reports a failure after a .control run.
    cir << "wrdata " << data.string() << vectors << "\nquit 0\n.endc\n.end\n";
    cir.close();
    const std::string command = "ngspice -b " + netlist.string() + " > " + log.string() + " 2>&1";
    if (std::system(command.c_str()) != 0) {
        std::cerr << circuit.study << ": ngspice failed, see " << log << "\n";
        return false;
    }
    // wrdata writes, per point, the time and value of every vector in turn.
    out.assign(circuit.probes.size(), {});
    std::ifstream in(data);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        for (Samples &s : out) {
            double t = 0, v = 0;
            if (!(fields >> t >> v))
                break;
            s.time.push_back(t);
            s.value.push_back(v);
        }
    }
    for (const Samples &s : out)
        if (s.time.size() < 1000) {
            std::cerr << circuit.study << ": too few points in " << data << ", see " << log << "\n";
            return false;
        }
    return true;
}

bool ngspiceAvailable()
{
    return std::system("ngspice --version > /dev/null 2>&1") == 0;
}

} // namespace

int main()
{
    if (!ngspiceAvailable()) {
        std::cout << "SKIP: ngspice is not installed (Debian package ngspice, see scripts/install-deps)\n";
        return SkipCode;
    }
    const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                      ("kestrava-ngspice-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);

    const std::vector<Circuit> circuits = {thyristorBridge(60), thyristorBridge(120), sixPulseBridge(30),
                                           sixPulseBridge(100), acController(60),
                                           acController(135), seriesChopper(30), seriesChopper(75),
                                           voltageInverter(100), voltageInverter(50)};
    int failures = 0;
    for (const Circuit &circuit : circuits) {
        SharedState state;
        state.Reglage = circuit.setting;
        const std::optional<StudyMeasures> measures = measureStudy(circuit.study, state);
        std::vector<Samples> samples;
        if (!measures || !simulate(circuit, dir, samples)) {
            ++failures;
            continue;
        }
        for (std::size_t k = 0; k < circuit.probes.size(); ++k) {
            const Probe &probe = circuit.probes[k];
            const TraceMeasures *model = nullptr;
            for (const TraceMeasures &t : measures->traces)
                if (t.name == probe.trace)
                    model = &t;
            if (!model) {
                std::cerr << circuit.study << ": the model has no trace " << probe.trace << "\n";
                ++failures;
                continue;
            }
            // The chopper states no period in ms: its time unit is one chopping period.
            const double periodSeconds =
                std::isnan(model->periodMs) ? circuit.periodSeconds : model->periodMs / 1000;
            const Measured sim = measureLastPeriod(samples[k], periodSeconds);
            const TraceQuantities &q = model->quantities;
            const bool meanOk = std::abs(sim.mean - q.mean) <= 0.01 * q.rms;
            const bool rmsOk = std::abs(sim.rms - q.rms) <= 0.01 * q.rms;
            const bool thdOk = std::abs(sim.thd - q.thd) <= 0.02;
            const bool ok = meanOk && rmsOk && thdOk;
            failures += ok ? 0 : 1;
            std::printf("%s %-18s at %6.1f  %-4s  mean %9.5f / %9.5f  rms %8.5f / %8.5f  thd %8.4f / %8.4f\n",
                        ok ? "PASS" : "FAIL", circuit.study.c_str(), circuit.setting, probe.trace.c_str(), sim.mean,
                        q.mean, sim.rms, q.rms, sim.thd, q.thd);
        }
    }
    if (failures == 0)
        std::filesystem::remove_all(dir);
    else
        std::cout << "netlists and data kept in " << dir << "\n";
    std::cout << (failures ? "FAIL: " : "PASS: ") << failures << " disagreement(s) (simulated / model)\n";
    return failures ? 1 : 0;
}
