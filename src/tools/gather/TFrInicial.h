#pragma once

// The gatherer's main window: a list of origin files and a list of
// destination folders, each line with its tick box, the two folder edits of
// a job, and the list file that stores them. Every operation is a handler
// that runs to its end on the user-interface thread; tests call the
// handlers the buttons call. Messages are plain boxes with an OK button,
// questions go through Pergunta. A list file of many origins is checked
// under the waiting window, which alone hears the user meanwhile: its
// "Cancela", or a close asked for from outside, leaves the lists as they
// were before the opening; a copy or move runs under it too, and stops at
// its "Cancela" or a close saying how many it handled. A list is filled and
// emptied in one go, and its lines are laid out without being measured
// each: a list of a year's files is shown in seconds.

#include <QMainWindow>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

class QCheckBox;
class QCloseEvent;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QWidget;
class TFrAguarde;

namespace sorvanela {

class TFrDlgDiretorioAqui;

// The state of a file chooser between uses, as the window's two choosers
// keep it. Filter is written "description|masks|description|masks".
struct DialogoArquivo {
    QString Filter;
    QString DefaultExt;
    QString InitialDir;
    QString FileName;
    QStringList Files;
};

// Shows the save chooser as d is set; false on cancel. A name chosen
// without an extension gets d's default one.
bool ExecutaSalvar(DialogoArquivo& d);

class TFrInicial : public QMainWindow {
    Q_OBJECT
public:
    // picker: the folder picker of the run (FrDlgDiretorioAqui when none is
    // given). Binds the settings file; reads nothing from it.
    explicit TFrInicial(TFrDlgDiretorioAqui* picker = nullptr, QWidget* parent = nullptr);
    ~TFrInicial() override;

    // Name of the origin a copy or move run is handling.
    QString NomeArquivo;
    // Set when the AMBOS page must copy the lists again when shown.
    int ListasAlteradas = 0;

    // --- top band and list file
    void BtNovoClick();
    void Button4Click();
    void BtSairClick();
    void BtAbrirClick();
    void BtSalvarClick();
    // --- origins
    void Button1Click();
    void BtAdicionarClick();
    void BtExcluirClick();
    void Button6Click();
    void BitBtn3Click();
    void BitBtn4Click();
    void BitBtn10Click();
    void BitBtn5Click();
    void ListBox1DblClick();
    void CheckListBox1DblClick();
    void Button9Click();
    void BitBtn12Click();
    // --- destinations
    void Button8Click();
    void BtDirClick();
    void BitBtn6Click();
    void Button2Click();
    void CheckListBox2DblClick();
    void Button5Click();
    void Button7Click();
    void BitBtn8Click();
    void BitBtn9Click();
    void BitBtn11Click();
    void BitBtn7Click();
    // --- AMBOS page
    // What the AMBOS page is for, said as the focus enters it.
    static const QString& TextoAmbos();
    void TabSheet3Enter();
    void TabSheet3Show();

    // --- runs at the destinations and the page of links
    // Copy (tag 1) or move (tag 2) of every ticked origin into every ticked
    // destination, by the tag of the button pressed.
    void BtCopiarClick(QObject* Sender);
    bool CopiaParaDestinos(int k);
    bool MoveParaDestinos(int k);
    // A move makes its copies durable and removes their origins a batch at
    // a time: kLoteMover origins, or kBytesLoteMover bytes copied, whichever
    // comes first, and the rest at the run's end. A stop takes back the
    // batch not yet durable: its copies removed, its origins kept.
    static constexpr int kLoteMover = 1000;
    static constexpr qint64 kBytesLoteMover = qint64(16) << 20;
    // interrompida: a "Cancela" or a close stopped its comparison of the
    // files already at the destinations.
    bool ConfereDestinos(bool& interrompida);
    static bool DiretorioVazio(const QString& pasta);
    void BtVoltarClick();
    void BtExcluirDestinoClick();
    void CheckBox1Click();
    void BitBtn1Click();
    void BitBtn2Click();
    void Button3Click();

    // True while the origin at the row is disabled: its box no longer
    // answers the user's clicks.
    bool OrigemDesativada(int linha) const;
    // Whether the destinations are kept in alphabetical order.
    bool DestinosOrdenados() const { return destinosOrdenados_; }

    DialogoArquivo OpenDialog1;
    DialogoArquivo SaveDialog1;

    QFrame* Panel1 = nullptr;
    QPushButton* BtSair = nullptr;
    QPushButton* BtNovo = nullptr;
    QPushButton* BtAbrir = nullptr;
    QPushButton* BtSalvar = nullptr;
    QPushButton* Button4 = nullptr;
    QFrame* Panel8 = nullptr;
    QLabel* Label3 = nullptr;
    QFrame* Panel2 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QPushButton* BtMover = nullptr;
    QPushButton* BtCopiar = nullptr;
    QPushButton* BtVoltar = nullptr;
    QPushButton* BtExcluirDestino = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QPushButton* Button3 = nullptr;
    QLabel* LbProgress = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr;
    QWidget* TabSheet2 = nullptr;
    QWidget* TabSheet3 = nullptr;
    // ORIGENS
    QLabel* Label6 = nullptr;
    QGroupBox* GbOrigens = nullptr;
    QFrame* Panel9 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* BtAdicionar = nullptr;
    QPushButton* BtExcluir = nullptr;
    QPushButton* Button6 = nullptr;
    QPushButton* BitBtn3 = nullptr;
    QPushButton* BitBtn4 = nullptr;
    QPushButton* BitBtn10 = nullptr;
    QListWidget* CheckListBox1 = nullptr;
    QLabel* Label5 = nullptr;
    QListWidget* ListBox3 = nullptr;
    QFrame* Panel13 = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* BitBtn5 = nullptr;
    QLabel* Label2 = nullptr;
    QListWidget* ListBox1 = nullptr;
    QFrame* Panel26 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QPushButton* Button9 = nullptr;
    QPushButton* BitBtn12 = nullptr;
    QLineEdit* Edit4 = nullptr;
    QPushButton* Button10 = nullptr;
    // DESTINOS
    QLabel* Label7 = nullptr;
    QGroupBox* GbDestino = nullptr;
    QFrame* Panel17 = nullptr;
    QPushButton* Button8 = nullptr;
    QPushButton* Button5 = nullptr;
    QPushButton* Button7 = nullptr;
    QPushButton* BitBtn8 = nullptr;
    QPushButton* BitBtn9 = nullptr;
    QPushButton* BitBtn11 = nullptr;
    QPushButton* BitBtn7 = nullptr;
    QListWidget* CheckListBox2 = nullptr;
    QLabel* Label4 = nullptr;
    QListWidget* ListBox2 = nullptr;
    QFrame* Panel22 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QPushButton* BtDir = nullptr;
    QPushButton* BitBtn6 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QPushButton* Button2 = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    // AMBOS
    QListWidget* ListBox4 = nullptr;
    QListWidget* ListBox5 = nullptr;

protected:
    // A close keeps the window while its typing is kept (the one question
    // over typing not saved).
    void closeEvent(QCloseEvent* e) override;

private:
    // What the window's boxes hold now is what the list file holds.
    void ListaPreenchida();
    // The origins' texts, for the exact search (letter case counting) the
    // additions make.
    QSet<QString> OrigensListadas() const;
    // Exact search among the destinations: the first equal row or -1.
    int ProcuraDestino(const QString& texto) const;
    // Adds an origin in its alphabetical place, unticked and enabled; the
    // new line.
    QListWidgetItem* AdicionaOrigem(const QString& caminho);
    // Adds the origins each in its alphabetical place, after its equals and
    // in the given order among them, enabled and with the mark given.
    void AdicionaOrigens(const QStringList& caminhos, Qt::CheckState marca);
    QListWidgetItem* AdicionaDestino(const QString& pasta);
    void PegaNomesSemPath();
    // Fills a folder edit from the picker (BtDir, Button2).
    void EscolhePastaDoEdit(QLineEdit* edit);

    void constroi();
    // The waiting window of a long check: the program's, or else the
    // window's own, made at its first use.
    TFrAguarde* janelaAguarde();

    // The runs' own state and wiring (TFrInicialExecucoes.cpp).
    struct Execucao;
    Execucao* execucao_ = nullptr;
    bool movendo_ = false;
    void ligaExecucoes();
    void mostraProgresso(const QString& prefixo, int k, const QString& nome);
    QString caminhoNaPasta(const QString& pasta, const QString& nome) const;
    // Two folder texts that name one folder: equal, or reaching the same
    // folder through links.
    bool mesmaPasta(const QString& a, const QString& b) const;

    TFrDlgDiretorioAqui* picker_;
    TFrAguarde* aguarde_ = nullptr;
    bool destinosOrdenados_ = false;
};

}  // namespace sorvanela
