#pragma once

// A guard over every top-level window a test program shows: each time a
// window is shown, resized or laid out again, its frame must lie within the
// screen the program runs on, no larger than 1024x768 (the least screen
// auditors work on) unless the program was started on a screen of a set
// size (TelaDoTeste), with room kept for a title bar of at least 30 px and
// borders the window system has not told. A window past the edge fails the
// test running, naming the window and its geometry. The test main installs
// it once, with the program's own bounding of window sizes.

class QApplication;

namespace testsupport {

// Installs the guard and the program's own bounding of window sizes
// (GaranteTamanhoJanelas) on the application; the guard sees each window
// after the bounding has acted on it.
void InstalaGuardaDasJanelas(QApplication& app);

// While it lives, the guard and the program's bounding of window sizes are
// off: for a test of a check or of the bounding itself, which shows windows
// past the screen's edge on purpose.
class SemGuardaDasJanelas {
public:
    SemGuardaDasJanelas();
    ~SemGuardaDasJanelas();
    SemGuardaDasJanelas(const SemGuardaDasJanelas&) = delete;
    SemGuardaDasJanelas& operator=(const SemGuardaDasJanelas&) = delete;
};

// While it lives, the program's bounding of window sizes is off and the
// guard on: for a test of the guard itself.
class SemLimiteDasJanelas {
public:
    SemLimiteDasJanelas();
    ~SemLimiteDasJanelas();
    SemLimiteDasJanelas(const SemLimiteDasJanelas&) = delete;
    SemLimiteDasJanelas& operator=(const SemLimiteDasJanelas&) = delete;
};

}  // namespace testsupport
