#pragma once

// The requisitions window: for every exercise of every audited
// establishment, one entry row (AA0396_ESTAB_REQ_ENT) and one exit row
// (AA0397_ESTAB_REQ_SAI) with the requisition's number, password and LOTE.
// It lists all the rows, the rows of one establishment, the rows lacking a
// number or a password and the exercises lacking rows; it creates the
// missing rows, writes and clears numbers and passwords, exports the list of
// all requisitions and examines the files the extractions left.
//
// Every row operation, its checks included, is one unit of work on the
// application database: it is committed whole, or a failure leaves the
// tables as they were. Typed numbers and LOTE numbers must be whole numbers
// from 0 up and a password must hold more than blanks; anything else is
// refused with a message before any statement.
//
// Created once while the program starts and shown modally.

#include <QDialog>
#include <QString>
#include <QStringList>

#include <functional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QStatusBar;
class QTableWidget;
class Tdmarquivosapl;
namespace fb {
class Query;
}
namespace ui {
class DataSource;
class DBGrid;
class PageControl;
}  // namespace ui

class TFrRequisicoes : public QDialog {
    Q_OBJECT
public:
    // The query module of the application database (the global
    // dmarquivosapl when none).
    explicit TFrRequisicoes(QWidget* parent = nullptr, Tdmarquivosapl* modulo = nullptr);
    ~TFrRequisicoes() override;

    // Prepares the window (caption, status bar, start page), then shows it
    // modally, maximized.
    void Execute();
    void PreparaForm();

    // ------------------------------------------------------ row operations
    // Each works on the current row of the list it is given and writes one
    // table; the caller reloads the list.
    bool InsereNumRequisEnt(fb::Query* lista, const QString& numero);
    bool InsereNumRequisSai(fb::Query* lista, const QString& numero);
    // 1: the number was cleared; 2: number and password were cleared.
    int ApagaNumRequisEnt(fb::Query* lista);
    int ApagaNumRequiSai(fb::Query* lista);
    bool RegSemNumRequisEnt(fb::Query* lista);
    bool RegSemNumRequisSai(fb::Query* lista);
    bool InsereSenhaRequisEnt(fb::Query* lista, const QString& senha);
    bool InsereSenhaRequisSai(fb::Query* lista, const QString& senha);
    bool ApagaSenhaRequisEnt(fb::Query* lista);
    bool ApagaSenhaRequisSai(fb::Query* lista);
    // On the list of all requisitions, by the row's TIPO; reload the list
    // keeping the row when they succeed.
    bool InsereNumRequisPorTipo(fb::Query* lista, const QString& numero);
    bool InsereSenhaRequisPorTipo(fb::Query* lista, const QString& senha);

    // Walks the list of the examination page and looks for each
    // requisition's extracted file; fills the result views and shows the
    // summary.
    void VerificaArquivosRequisicoes();

    // --------------------------------------------------------------- lists
    enum Lista {
        ListaTodas,
        ListaNaoCriadas,
        ListaEmpresas,
        ListaEstabs,
        ListaExerciciosEstab,
        ListaEntEstab,
        ListaSaiEstab,
        ListaEntSemNum,
        ListaSaiSemNum,
        ListaEntSemSenha,
        ListaSaiSemSenha,
        ListaExerciciosTodos,
        ListaExame,
        NumeroListas
    };
    // Releases what the list's grid showed, opens the list in that order
    // (empty: its own), narrows its columns and shows its page.
    void Carrega(Lista lista, const QString& ordem = QString());
    // Loads the list again (all requisitions: in the remembered sort column)
    // and returns to the row number and the column it was on.
    void Recarrega(Lista lista);
    ui::DBGrid* Grade(Lista lista) const;
    // A click on a column title of a list's grid.
    void TituloClicado(Lista lista, int coluna);
    // The sort column of the list of all requisitions: empty until a title
    // is clicked; kept while the program runs.
    QString OrdemTodas;

    // ------------------------------------------------------------ handlers
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn10Click();
    void BitBtn4Click();
    void BitBtn8Click();
    void Button13Click();
    void Button14Click();
    void Button11Click();
    void BitBtn16Click();
    void BitBtn17Click();
    // All requisitions.
    void BitBtn3Click();
    void Button21Click();
    void Edit7Enter();
    void BitBtn9Click();
    void Button20Click();
    void Edit10Enter();
    void Button17Click();
    void Button19Click();
    void Button1Click();
    void Button10Click();
    void Button15Click();
    // Exercises without rows.
    void BitBtn5Click();
    void Button3Click();
    void Button2Click();
    // By establishment.
    void DBGrid3DblClick();
    void BitBtn6Click();
    void DBGrid4DblClick();
    void BitBtn12Click();
    void BitBtn7Click();
    void Button68Click();
    void Button59Click();
    void Edit4Enter();
    void Button62Click();
    void Button67Click();
    void Button60Click();
    void Edit6Enter();
    void Button61Click();
    void Button4Click();
    void Button5Click();
    void Edit2Enter();
    void Button6Click();
    void Button7Click();
    void Button8Click();
    void Edit3Enter();
    void Button9Click();
    // Without number, without password, all exercises.
    void BitBtn14Click();
    void Button16Click();
    void Button18Click();
    void Button22Click();
    void Button23Click();
    void BitBtn15Click();
    void Button24Click();
    void Button25Click();
    void BitBtn18Click();
    // Examination.
    void BitBtn11Click();
    void Button12Click();
    void BitBtn13Click();
    // Esc closes the window; Enter presses the default button of the
    // sub-page shown, where it has one.
    void FormKeyPress(QChar tecla);

    // The statement being built and the VALUES part of an insert.
    QStringList ComandoSql;
    QStringList ValoresSql;
    // The summary of the last examination, line by line.
    QStringList RelatorioExame;

    // ------------------------------------------------------------ controls
    ui::PageControl* PageControl1 = nullptr;  // main pages, tabs hidden
    ui::PageControl* PageControl2 = nullptr;  // by establishment, tabs hidden
    ui::PageControl* PageControl3 = nullptr;  // step 3
    ui::PageControl* PageControl4 = nullptr;  // examination
    ui::PageControl* PageControl5 = nullptr;  // examination results
    ui::PageControl* PageControl6 = nullptr;  // without number
    ui::PageControl* PageControl7 = nullptr;  // without password
    QWidget *TabSheet1 = nullptr, *TabSheet2 = nullptr, *TabSheet3 = nullptr, *TabSheet4 = nullptr,
            *TabSheet5 = nullptr, *TabSheet6 = nullptr, *TabSheet7 = nullptr, *TabSheet8 = nullptr,
            *TabSheet9 = nullptr, *TabSheet10 = nullptr, *TabSheet11 = nullptr, *TabSheet12 = nullptr,
            *TabSheet13 = nullptr, *TabSheet14 = nullptr, *TabSheet15 = nullptr, *TabSheet16 = nullptr,
            *TabSheet17 = nullptr, *TabSheet18 = nullptr, *TabSheet19 = nullptr, *TabSheet20 = nullptr,
            *TabSheet21 = nullptr, *TabSheet22 = nullptr, *TabSheet23 = nullptr;
    QPushButton *BitBtn1 = nullptr, *BitBtn2 = nullptr, *BitBtn3 = nullptr, *BitBtn4 = nullptr, *BitBtn5 = nullptr,
                *BitBtn6 = nullptr, *BitBtn7 = nullptr, *BitBtn8 = nullptr, *BitBtn9 = nullptr, *BitBtn10 = nullptr,
                *BitBtn11 = nullptr, *BitBtn12 = nullptr, *BitBtn13 = nullptr, *BitBtn14 = nullptr,
                *BitBtn15 = nullptr, *BitBtn16 = nullptr, *BitBtn17 = nullptr, *BitBtn18 = nullptr;
    QPushButton *Button1 = nullptr, *Button2 = nullptr, *Button3 = nullptr, *Button4 = nullptr, *Button5 = nullptr,
                *Button6 = nullptr, *Button7 = nullptr, *Button8 = nullptr, *Button9 = nullptr, *Button10 = nullptr,
                *Button11 = nullptr, *Button12 = nullptr, *Button13 = nullptr, *Button14 = nullptr,
                *Button15 = nullptr, *Button16 = nullptr, *Button17 = nullptr, *Button18 = nullptr,
                *Button19 = nullptr, *Button20 = nullptr, *Button21 = nullptr, *Button22 = nullptr,
                *Button23 = nullptr, *Button24 = nullptr, *Button25 = nullptr, *Button59 = nullptr,
                *Button60 = nullptr, *Button61 = nullptr, *Button62 = nullptr, *Button67 = nullptr,
                *Button68 = nullptr;
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit5 = nullptr,
              *Edit6 = nullptr, *Edit7 = nullptr, *Edit8 = nullptr, *Edit9 = nullptr, *Edit10 = nullptr,
              *Edit11 = nullptr, *Edit12 = nullptr, *Edit13 = nullptr;
    ui::DBGrid *DBGrid1 = nullptr, *DBGrid2 = nullptr, *DBGrid3 = nullptr, *DBGrid4 = nullptr, *DBGrid5 = nullptr,
               *DBGrid6 = nullptr, *DBGrid7 = nullptr, *DBGrid8 = nullptr, *DBGrid9 = nullptr, *DBGrid10 = nullptr,
               *DBGrid11 = nullptr, *DBGrid12 = nullptr, *DBGrid13 = nullptr;
    // Examination results: the grid, the two list views, the copy lines.
    QTableWidget* StringGrid1 = nullptr;
    QListWidget *ListBox1 = nullptr, *ListBox2 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QLabel *Painel0 = nullptr, *Painel1 = nullptr;

    // A requisition table and the names its operations report under; the
    // current row of a list as the operations read it.
    struct Direcao;
    struct LinhaAtual;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    Tdmarquivosapl& dm() const;
    void ConstroiInicio();
    void ConstroiTodas();
    void ConstroiNaoCriadas();
    void ConstroiPorEstab();
    void ConstroiExame();
    void ConstroiSemNumero();
    void ConstroiSemSenha();
    void ConstroiExercicios();
    void Liga(QPushButton* b, void (TFrRequisicoes::*handler)());
    void LigaEnter(QLineEdit* e, void (TFrRequisicoes::*handler)());
    void MostraPagina(QWidget* pagina);
    void ProximaLinha(Lista lista);
    ui::DataSource* AbreLista(Lista lista, const QString& ordem);

    LinhaAtual Atual(fb::Query* lista) const;
    bool InsereNumRequis(const Direcao& d, fb::Query* lista, const QString& numero);
    int ApagaNumRequis(const Direcao& d, fb::Query* lista);
    bool RegSemNumRequis(const Direcao& d, fb::Query* lista);
    bool InsereSenhaRequis(const Direcao& d, fb::Query* lista, const QString& senha);
    bool ApagaSenhaRequis(const Direcao& d, fb::Query* lista);
    void AtribuiLote(const Direcao& d, Lista lista, QLineEdit* edit);
    // The operations of the exit sub-page that ask first.
    void ApagaRequisSaiPergunta();
    void SemRequisSaiPergunta();
    // The direction of the current row of the list of all requisitions; for
    // the password actions an unknown TIPO raises.
    const Direcao& DirecaoPorTipo(bool estrita) const;
    // Runs the statement built in ComandoSql inside the open unit of work.
    void Envia(const QStringList& linhas);
    // Runs corpo as one unit of work; with rotina, a failure is shown again
    // under "erro rotina TFrRequisicoes::<rotina>:" before it passes on.
    void Operacao(const char* rotina, const std::function<void()>& corpo);
    void CriaDaLista();
    void Exporta(Lista lista, const QString& arquivo);

    Tdmarquivosapl* modulo_;
    QString ordens_[NumeroListas];
};

// The program's one requisitions window.
extern TFrRequisicoes* FrRequisicoes;
