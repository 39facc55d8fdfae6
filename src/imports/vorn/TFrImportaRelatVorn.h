#pragma once

// The window that turns a printed Vorn item report into rows of
// AX001_ITEMS_MOV and lists them: the cleaning, substitution and aligning
// passes on files the user names, the checked import of the aligned text (in
// a thread of its own, with "Cancela"), and the item lines with their totals
// by month, by product description and by document number, each with its
// CSV export. Created once while the program starts and shown modally; the
// substitution pairs stay in it between its openings, and changed and not
// saved they are asked for at the program's close.

#include "imports/vorn/ImportacaoItensVorn.h"
#include "imports/vorn/RelatorioVorn.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStatusBar;
class Tdmarquivosapl;
namespace ui {
class DataSource;
class DBGrid;
class PageControl;
}  // namespace ui

class TFrImportaRelatVorn : public QDialog {
    Q_OBJECT
public:
    // The query module of the application database (the global
    // dmarquivosapl when none).
    explicit TFrImportaRelatVorn(QWidget* parent = nullptr, Tdmarquivosapl* modulo = nullptr);
    ~TFrImportaRelatVorn() override;

    void Execute();
    void PreparaForm();

    // Checks of the two names of the tools page and of the substitution
    // page: equal (as canonical paths) or empty names are refused with their
    // message; names that pass are kept for the pass that follows.
    bool VerificaArquivos();
    bool VerificaArquivosSubst();
    void SalvaIniArquivos();
    void LimpaStatusBar();

    // Imports the aligned text named in DESTINO (see ImportacaoItensVorn).
    void ImportaTxtItens();

    // Result pages; an empty order keeps the query's own.
    void ConsultaItens(const QString& ordem);
    void TotaisMensais(const QString& ordem);
    void ItensDoMesAno(const QString& ordem);
    void TotaisPorProdutos(const QString& ordem);
    void ItensDoProduto(const QString& ordem);
    void TotaisPorDocumento(const QString& ordem);
    void ItensDoDocumento(const QString& ordem);
    void ReordenaItens(const QString& coluna);

    // Handlers, by the buttons' names.
    void BitBtn1Click();
    void Button4Click();
    void BitBtn2Click();
    void Button6Click();
    void Button7Click();
    void Button1Click();
    void Button12Click();
    void Button2Click();
    void Button3Click();
    void Button5Click();
    void Button8Click();
    void Button20Click();
    void Button21Click();
    void Button13Click();
    void Button15Click();
    void BitBtn7Click();
    void ListBox1DblClick();
    void Button19Click();
    void Button16Click();
    void Button17Click();
    void Button18Click();
    void Button14Click();
    void DBGrid1TitleClick(int coluna);
    void DBGrid2DblClick();
    void DBGrid4DblClick();
    void DBGrid6DblClick();
    // "Cancela" of a running import.
    void ButtonCancelaClick();
    void FormKeyPress(QChar tecla);

    // The substitution pairs in the order they were added.
    QList<vorn::ParSubstituicao> Pares() const;
    // The outcome of the last import.
    vorn::ResumoImportacaoVorn ResumoImportacao;
    // Called with the run before it starts; for tests that must act while it
    // runs.
    std::function<void(vorn::ImportacaoItensVorn&)> AoIniciarImportacao;
    bool Importando() const { return importacao_ != nullptr; }

    // Names that passed the last checks.
    QString ArqOrigem, ArqDestino, ArqOrigemSubst, ArqDestinoSubst;

    ui::PageControl* PageControl1 = nullptr;
    QWidget *TabSheet1 = nullptr, *TabSheet2 = nullptr, *TabSheet3 = nullptr, *TabSheet4 = nullptr,
            *TabSheet5 = nullptr, *TabSheet6 = nullptr, *TabSheet7 = nullptr, *TabSheet8 = nullptr,
            *TabSheet9 = nullptr, *TabSheet10 = nullptr;
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit5 = nullptr,
              *Edit6 = nullptr;
    QListWidget *ListBox1 = nullptr, *ListBox2 = nullptr;
    // The two lists and their operations (Button17 "Salva" writes them).
    QWidget* PainelListas = nullptr;
    // The pair's two boxes and "Ajunta" (BitBtn7), which puts it in the lists.
    QWidget* PainelPar = nullptr;
    QLabel *Label3 = nullptr, *LabelItens = nullptr;
    QPushButton *BitBtn1 = nullptr, *Button4 = nullptr, *BitBtn2 = nullptr, *Button6 = nullptr, *Button7 = nullptr,
                *Button1 = nullptr, *Button12 = nullptr, *Button2 = nullptr, *Button3 = nullptr, *Button5 = nullptr,
                *Button8 = nullptr, *Button20 = nullptr, *Button21 = nullptr, *BitBtn6 = nullptr,
                *Button13 = nullptr, *Button15 = nullptr, *BitBtn7 = nullptr, *Button19 = nullptr,
                *Button16 = nullptr, *Button17 = nullptr, *Button18 = nullptr, *Button14 = nullptr,
                *ButtonCancela = nullptr;
    // The result pages' grids, "&Retornar" and "Exporta Planilha" buttons.
    ui::DBGrid *DBGrid1 = nullptr, *DBGrid2 = nullptr, *DBGrid3 = nullptr, *DBGrid4 = nullptr, *DBGrid5 = nullptr,
               *DBGrid6 = nullptr, *DBGrid7 = nullptr;
    QPushButton *BitBtn3 = nullptr, *BitBtn4 = nullptr, *BitBtn5 = nullptr, *BitBtn8 = nullptr, *BitBtn9 = nullptr,
                *BitBtn10 = nullptr, *BitBtn11 = nullptr;
    QPushButton *Button9 = nullptr, *Button10 = nullptr, *Button11 = nullptr, *Button22 = nullptr,
                *Button23 = nullptr, *Button24 = nullptr, *Button25 = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QLabel *Painel0 = nullptr, *Painel1 = nullptr;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    struct PaginaResultado;
    Tdmarquivosapl& dm() const;
    void ConstroiInicio();
    void ConstroiFerramentas();
    void ConstroiSubstituicao();
    PaginaResultado& ConstroiResultado(int indice);
    void Mostra(PaginaResultado& p, const std::function<ui::DataSource*()>& consulta);
    void Retorna(PaginaResultado& p);
    void Exporta(PaginaResultado& p);
    void EscolheArquivo(QLineEdit* caixa, QLineEdit* vazio, bool comPasta);
    bool Verifica(QLineEdit* origem, QLineEdit* destino, QString& guardaOrigem, QString& guardaDestino);
    void PreparaDialogoLista(bool salvar);
    void ListasApagadas();
    Tdmarquivosapl* modulo_;
    QList<PaginaResultado*> resultados_;
    vorn::ImportacaoItensVorn* importacao_ = nullptr;
};

// The program's one report window.
extern TFrImportaRelatVorn* FrImportaRelatVorn;
