#pragma once

#include <QDialog>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

// The one waiting window of the program: long operations show it, write
// progress lines into it and move its bar. Modeless; the work runs in the
// main thread, so the window is painted, and the user heard (its "Cancela",
// its Esc, a close asked for from outside), by the calls that tell it
// something. Its widgets take each change at once (Memo1's text, the bar's
// value and maximum), painted or not. Mostra, MostraProgresso and
// OfereceCancela paint at once, and so does the first line, position or
// maximum after anything else (a show, its coming back after Esc, Reinicia,
// one of those three). Lines, positions and maximums told in a row paint
// at the first of them kIntervaloPintura ms or more after the last paint:
// each of them finds on the screen what was told up to that long before,
// and the user heard as recently. What a call left unpainted is painted by
// the next one that paints, or once the events are handled otherwise
// (ContinuaNaJanelaAguarde's question, the event loop after the run).
// Shown while a window
// runs modal (the window that started the run), it belongs to that window,
// so that the user's input reaches it as it reaches the modal one: a modal
// window lets none through to a window not its own.
class TFrAguarde : public QDialog {
    Q_OBJECT
public:
    explicit TFrAguarde(QWidget* parent = nullptr);

    void Mostra(const QString& mensagem);
    void MostraProgresso(const QString& mensagem, int maximo);
    void AcrescentaMensagem(const QString& mensagem);
    void DefineMaximo(int maximo);
    void Posiciona(int posicao);
    void Incrementa();
    void Reinicia(bool manter);
    // Puts up "Cancela", which calls cancela once when pressed; the window
    // taken down, or an empty cancela, takes it away. CancelaOferecida says
    // each change, so that a window with a "Cancela" of its own shows one
    // at a time. Esc takes the window down and the run goes on; so that
    // the run can still be stopped, the window comes back with its
    // "Cancela" at the next line, maximum or position it is told, or text
    // written into Memo1, and at the latest kVoltaAposEsc ms after the Esc
    // (a run that tells nothing for a while, as a write waiting for another
    // program's), unless the caller took it down meanwhile (the run ended)
    // or offered another.
    void OfereceCancela(const std::function<void()>& cancela);

    static constexpr int kVoltaAposEsc = 500;
    static constexpr int kIntervaloPintura = 40;
    // The clock of the paints, in milliseconds, never going back: a
    // monotonic clock; a test puts one of its own in its place.
    static std::function<qint64()> Relogio;
    // The lines Memo1 keeps of what it is told: the last ones, each cut as
    // a window cuts a text (text::TextoParaJanela), under a first line that
    // counts those left out before them (LinhasAnterioresOmitidas).
    static constexpr int kLinhasNoQuadro = 1000;
    static QString LinhasAnterioresOmitidas(qsizetype omitidas);

    void setVisible(bool visible) override;
    // After its Esc during a run that offered "Cancela": the window up again
    // with that "Cancela"; nothing otherwise.
    void VoltaComCancela();

    QLabel* Label1 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* ButtonCancela = nullptr;

signals:
    void CancelaOferecida(bool oferecida);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void FormKeyPress(QChar key);

private:
    // What a call changed: a line, position or maximum (Progresso), which
    // in a row are painted at most once every kIntervaloPintura ms, or
    // anything else, painted at once.
    enum class Mudanca { Outra, Progresso };
    void pinta(Mudanca mudanca = Mudanca::Outra);
    // When the last paint ended (Relogio), and whether the last change
    // told was a line, position or maximum.
    qint64 pintadaEm_ = 0;
    bool progressoAntes_ = false;
    // The text into Memo1, after what it holds or in its place, keeping
    // only its last kLinhasNoQuadro lines.
    void PoeNoQuadro(const QString& texto, bool acrescenta);
    // The lines left out at the top of Memo1 so far.
    qsizetype omitidas_ = 0;
    void AcompanhaModal();
    void PoeCancela(const std::function<void()>& cancela);
    std::function<void()> cancela_;
    // The "Cancela" Esc took down with the window, while the run goes on.
    std::function<void()> cancelaAposEsc_;
    // Counts the Escs, so that only the last one's clock brings the window back.
    unsigned escs_ = 0;
};

// Created with the other windows at start-up.
extern TFrAguarde* FrAguarde;

// A word for the waiting window from any thread: a text shows it (or, when
// it is already up, is added to what it shows); an empty text takes it down
// again when this word brought it up. Off the main thread each word is
// posted to it, in order; an empty text also takes away the "Cancela" a
// ContinuaNaJanelaAguarde put up. The text last shown told again right
// after itself adds nothing, but brings the window back when its Esc took it
// down during a run that offered "Cancela". Nothing when the program has no
// waiting window.
std::function<void(const QString&)> AvisoNaJanelaAguarde(TFrAguarde* janela = FrAguarde);
// The same word, each text it is told also kept in dito, in order (a text
// told again right after itself once), for the run's summary or log: what
// the waiting window showed goes with it when it closes. With no waiting window the texts are kept all the same. dito must
// outlive the returned function's calls.
std::function<void(const QString&)> AvisoNaJanelaAguarde(QStringList& dito);
// The question a long run asks between its units, from any thread: whether
// to go on. Its first call puts "Cancela" up on the waiting window; false
// from the press on. On the main thread each call also lets the waiting
// window (and only it) hear the user. Nothing when the program has no
// waiting window.
std::function<bool()> ContinuaNaJanelaAguarde(TFrAguarde* janela = FrAguarde);
// The same question for a run that also has a stop flag of its own: false
// once the flag is set or the waiting window's "Cancela" pressed, which sets
// the flag too, so that either stops the whole run. interrompe must outlive
// the returned function's calls.
std::function<bool()> ContinuaOuInterrompe(std::atomic<bool>& interrompe, TFrAguarde* janela = FrAguarde);

// The words of a run on a thread of its own, told on the main thread (a
// text while it waits, empty once the wait is over), for the waiting window:
// a text shows it with its "Cancela" (cancela), the page's own stop
// (cancelaDaPagina) hidden meanwhile, so that one "Cancela" stands at a
// time; the empty text takes it down and gives the page's stop back while
// emCurso says the run goes on. The last text told again adds nothing while
// the window is up, and brings it back with its "Cancela" when it is down
// (its Esc). Nothing when the program has no waiting window.
std::function<void(const QString&)> EtapaNaJanelaAguarde(QWidget* cancelaDaPagina, std::function<bool()> emCurso,
                                                        std::function<void()> cancela);

// The wait for something another program holds (the lock of a database
// build), from any thread, on the waiting window given (the program's own
// by default). Each call says the text on it when it differs from the last
// (the first brings the window up when it is down, and puts "Cancela" on
// it), lets the waiting window hear the user and the program hear a close
// asked for from outside when it runs on the main thread, and returns false
// once "Cancela" is pressed or that close is asked for. Its end takes away
// what it put up. A program without a waiting window gets one of the wait's
// own when the wait runs on the main thread; off it, only the close is
// heard then.
class EsperaNaJanelaAguarde {
public:
    explicit EsperaNaJanelaAguarde(TFrAguarde* janela = FrAguarde);
    ~EsperaNaJanelaAguarde();
    EsperaNaJanelaAguarde(const EsperaNaJanelaAguarde&) = delete;
    EsperaNaJanelaAguarde& operator=(const EsperaNaJanelaAguarde&) = delete;

    bool operator()(const QString& texto);

private:
    void Usa(TFrAguarde* janela);

    std::unique_ptr<TFrAguarde> propria_;
    bool semJanela_ = false;
    std::function<void(const QString&)> aviso_;
    std::function<bool()> continua_;
    QString dito_;
};
