#pragma once

// The main window's XML type survey page ("Tipos arquivos XMLs"): a root
// folder and its tree chosen, every "*.xml" file of the tree opened and the
// names of its first two top-level nodes recorded with its path in
// A101_TIPOS_XMLS ("Examina Tipos"; "Examina NFe" records only the NF-e
// processed documents), and the table shown in a grid that can be narrowed
// to nfeProc documents, ordered by any column, and whose double click opens
// the row's file.

#include <QObject>
#include <QString>

#include <functional>

class QCheckBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
namespace ui {
class DBGrid;
class PageControl;
}

namespace miraduto {

class PesquisaTiposXmls;
class TFrInicialMiraduto;

class PaginaTiposXmls : public QObject {
public:
    // Builds the page into the main window's TabSheet3 and links it to
    // "Tipos arquivos XMLs".
    explicit PaginaTiposXmls(TFrInicialMiraduto& janela);

    void Button2Click();  // "Tipos arquivos XMLs"
    void BitBtn1Click();  // "&Retornar"
    void Button3Click();  // "Seleciona Pastas"
    void Button5Click();  // "Examina Tipos"
    void Button8Click();  // "Examina NFe"
    // Fills the grid; an empty order keeps the query's own (NODE0, NODE1).
    void AbreConsultaTiposXmls(const QString& ordem);
    void DBGrid1DblClick();
    bool EmCurso() const { return pesquisa_ != nullptr; }

    // Called with each survey before it starts (tests act on it there).
    static std::function<void(PesquisaTiposXmls&)> AoIniciar;

    QPushButton* BitBtn1 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* Button5 = nullptr;
    QPushButton* Button8 = nullptr;
    QPushButton* Button7 = nullptr;
    QPushButton* BtnCancela = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QLabel* Label2 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    ui::PageControl* Abas = nullptr;  // DIRETORIOS, CONSULTA
    QListWidget* ListBox1 = nullptr;
    // The lines of the files that failed or were recorded changed.
    QPlainTextEdit* MemoSaida = nullptr;
    ui::DBGrid* DBGrid1 = nullptr;
    // The number of "*.xml" files of the listed folders.
    int QuantidadeCalculada = 0;

protected:
    bool eventFilter(QObject* alvo, QEvent* evento) override;

private:
    void Examina(bool somenteNfe);

    TFrInicialMiraduto& w_;
    PesquisaTiposXmls* pesquisa_ = nullptr;
};

}  // namespace miraduto
