#pragma once

// The wait of a run that passes over a list's lines, on the program's
// waiting window: from aPartirDe lines on the window shows the step, a bar
// over the lines and "Cancela"; at every aCada-th line that comes
// TFrAguarde::kIntervaloPintura ms or more after it was last heard (the
// first line always) it is painted and heard (and only it: the rest of the
// program takes no click meanwhile): a run of many small files does not go
// through the event loop at each of them. Continua is asked before each
// line; false from the "Cancela" on, or once a close is asked for from
// outside. The window goes down with this.

#include <QString>

#include <functional>

class TFrAguarde;

namespace sorvanela {

class EsperaLinhas {
public:
    EsperaLinhas(TFrAguarde* janela, const QString& passo, int linhas, int aPartirDe, int aCada);
    ~EsperaLinhas();
    EsperaLinhas(const EsperaLinhas&) = delete;
    EsperaLinhas& operator=(const EsperaLinhas&) = delete;

    bool Continua();
    // The same question between two lines, inside the work of one (a long
    // copy's blocks): the window heard, the count of lines left as it is.
    bool ContinuaNaLinha();
    // Whether a "Cancela" or a close stopped the run.
    bool Parou() const { return parou_; }
    // Takes the window down before the run's end, for the message that
    // tells it; the questions after it hear only a close.
    void Esconde();

private:
    TFrAguarde* janela_;
    int aCada_;
    std::function<bool()> continua_;
    int feitas_ = 0;
    bool parou_ = false;
    // Whether the window is due to be heard: never yet, or the interval
    // gone by since it was (TFrAguarde::Relogio).
    bool devida() const;
    void ouve();
    bool ouvida_ = false;
    qint64 ouvidaEm_ = 0;
};

}  // namespace sorvanela
