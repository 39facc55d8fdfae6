#pragma once

// The text windows of the operations page: the table-copy text window, which
// remembers an origin and a destination table file with their component
// names; the text preparation window (SQL text into source lines that
// rebuild it, and the numbered text files of a folder); and the second text
// preparation window with the SQL page alone.

#include "common/TFrDlgDiretorio.h"
#include "ui/FileDialog.h"

#include <QDialog>
#include <QString>

#include <functional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
namespace ui {
class PageControl;
}

namespace pranchelo {

// The program's folder dialog.
class TFrDlgDiretorioPranchelo : public TFrDlgDiretorio {
    Q_OBJECT
public:
    using TFrDlgDiretorio::TFrDlgDiretorio;
    // Starts in the folder when it exists; true when the user confirms.
    bool Execute(const QString& pasta) { return Executa(pasta); }
    // Starts where the last use left it.
    bool Execute() { return Executa(QString()); }
    QString Diretorio() const { return PastaMostrada(); }
};
extern TFrDlgDiretorioPranchelo* FrDlgDiretorio;

// The four values of the table-copy window, held between showing and
// closing it.
extern QString DirOrigem, DirDestino, NomeOrigem, NomeDestino;

class TFrCopiaTextoTabs : public QDialog {
    Q_OBJECT
public:
    explicit TFrCopiaTextoTabs(QWidget* parent = nullptr);
    // Shows the window modally (MostraModal, exec() unless a test puts
    // another in its place): the settings are read on showing and written on
    // closing.
    void Execute();
    std::function<int()> MostraModal;
    void FormShow();
    void FormClose();
    void BtOrigemClick();
    void BtDestinoClick();

    QLineEdit* EdOrigem = nullptr;
    QLineEdit* EdNomeOrigem = nullptr;
    QLineEdit* EdDestino = nullptr;
    QLineEdit* EdNomeDestino = nullptr;
    QPushButton* BtOrigem = nullptr;
    QPushButton* BtDestino = nullptr;
    // "&Prossegue": the table copy window over the two files and names.
    void BitBtn1Click();
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;  // "&Encerrar"
    ui::FileDialog OpenDialog1{ui::FileDialog::Mode::Open};
};

// The SQL-to-source page both preparation windows hold.
class PaginaPreparaTexto : public QWidget {
    Q_OBJECT
public:
    PaginaPreparaTexto(const QString& recuoPadrao, ui::FileDialog& dialogo, QWidget* parent = nullptr);
    // "Le Texto": a chosen file into the origin box.
    void LeTextoClick();
    // "Prepara Texto": the origin lines as source lines into the prepared
    // box.
    void PreparaTextoClick();

    QLabel* LabelArquivo = nullptr;
    ui::PageControl* Paginas = nullptr;
    QPlainTextEdit* MemoOrigem = nullptr;
    QPlainTextEdit* MemoPreparado = nullptr;
    QLineEdit* EdRecuo = nullptr;
    QRadioButton* RbQqq = nullptr;
    QRadioButton* RbSt = nullptr;
    QPushButton* BtLeTexto = nullptr;
    QPushButton* BtPreparaTexto = nullptr;
    QPushButton* BtSelecTudo = nullptr;

private:
    ui::FileDialog& dialogo_;
};

class TFrPreparaTextos : public QDialog {
    Q_OBJECT
public:
    explicit TFrPreparaTextos(QWidget* parent = nullptr);
    // On the start page, the file label emptied, then modally.
    int Execute();
    std::function<int()> MostraModal;

    void BtConverteCppClick();
    void BtConverteDiretorioClick();
    void BtSelecionaDiretorioClick();
    // "Exibe letra" (also Enter in the number edit).
    void BtExibeLetraClick();

    ui::PageControl* PageControl1 = nullptr;
    QWidget* TabInicio = nullptr;
    PaginaPreparaTexto* TabTexto = nullptr;
    QWidget* TabDiretorio = nullptr;
    QPushButton* BtConverteCpp = nullptr;
    QPushButton* BtConverteDiretorio = nullptr;
    QPushButton* BtSelecionaDiretorio = nullptr;
    QLabel* LabelDiretorio = nullptr;
    QLineEdit* EdNumero = nullptr;
    QPushButton* BtExibeLetra = nullptr;
    QListWidget* ListBoxArquivos = nullptr;
    QPlainTextEdit* MemoLetra = nullptr;
    ui::FileDialog OpenDialog1{ui::FileDialog::Mode::Open};

protected:
    bool eventFilter(QObject* alvo, QEvent* evento) override;
};

class TFrTextos : public QDialog {
    Q_OBJECT
public:
    explicit TFrTextos(QWidget* parent = nullptr);
    // On the page where it was left, modally.
    int Execute();
    std::function<int()> MostraModal;

    ui::PageControl* PageControl1 = nullptr;
    PaginaPreparaTexto* TabSheet1 = nullptr;  // "Exporta CPP"
    QWidget* TabSheet2 = nullptr;
    ui::FileDialog OpenDialog1{ui::FileDialog::Mode::Open};
};

// "QV" + the number with at least three digits + ".TXT"; 610 and above are
// refused with "indice da lista (<n>)excede seu limite".
QString NomeArquivoNumerado(int numero);

extern TFrCopiaTextoTabs* FrCopiaTextoTabs;
extern TFrPreparaTextos* FrPreparaTextos;
extern TFrTextos* FrTextos;

}  // namespace pranchelo
