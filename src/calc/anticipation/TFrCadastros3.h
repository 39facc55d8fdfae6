#pragma once

// The deduction register window: what was already paid or charged on the
// ICMS anticipation of the audited company, so that the monthly summaries
// deduct it. Thirteen registers over tables of the audit database, each a
// register page (CadastroPagina: list, four buttons, edit panel, consistency,
// confirmation, write through the editable table, reload keeping the row):
//
//   DAEs and GNREs paid, partial and total  (TFrCadastros3_DaeGnre.cpp)
//   other abatements, partial and total      (TFrCadastros3_OutrosAbat.cpp)
//   assessments (AI/NF) and spontaneous denunciations (DE) with their
//   monthly debit statements, partial and total (TFrCadastros3_AiNfDenExp.cpp)
//   ICMS retained at source                  (TFrCadastros3_AtRetFonte.cpp)
//
// Rules every register keeps: the lists hold the rows of the current
// establishment only (the retained-at-source register has no establishment);
// a new row takes the current establishment; before the confirmation every
// required field is filled, months are 1 to 12, years within the accepted
// range, dates real and amounts pass the strict amount check, each failure
// named by its field, and nothing is written; a document that still has
// statement rows is never deleted; a statement row always belongs to the
// document its page was opened for.
//
// The tabs of every page control are hidden: the entry operations and the
// buttons switch the pages.

#include "calc/anticipation/TCadAtRetFonte.h"
#include "common/CadastroPagina.h"
#include "registers/ChecagensCampos.h"

#include <QDialog>
#include <QStringList>

#include <functional>
#include <memory>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
namespace fb {
class Query;
}
namespace ui {
class DBGrid;
class PageControl;
}  // namespace ui

class TFrCadastros3 : public registros::JanelaCadastros {
    Q_OBJECT
public:
    explicit TFrCadastros3(QWidget* parent = nullptr);
    ~TFrCadastros3() override;

    // ------------------------------------------------- entry operations
    // Each colours its panels, shows its page, shows the window modally and,
    // once it closes, gives the named grid's rows back. The second names are
    // those the audit workbench calls.
    int MostraDaesAcatados();
    int MostraGnresAcatadas();
    int MostraGnresAcatados() { return MostraGnresAcatadas(); }
    int MostraAutosNotificacoes();
    int MostraAutosNotifLavrados() { return MostraAutosNotificacoes(); }
    int MostraDenunciasEspontaneas();
    int MostraDenunciasApresentadas() { return MostraDenunciasEspontaneas(); }
    int MostraOutrosAbatimentos();
    // The row of the retained-at-source list current when the window closed
    // with OK; no control closes it so, and the record comes back empty.
    TCadAtRetFonte SelecionaAtRetFonte();
    TCadAtRetFonte SelecionaIcmsRetidoFonte() { return SelecionaAtRetFonte(); }

    // How the window is shown modally: exec() unless a test puts another
    // showing in its place (it returns the modal result).
    std::function<int()> MostraModal;

    // --------------------------------------------------- list operations
    // Bind the register's list (the order text is always empty) and show its
    // sub-page; the Reabre twins keep the current row.
    void AbreCadDaeAntParc(const QString& ordem);
    void ReabreCadDaeAntParc(const QString& ordem);
    void AbreCadDaeAntTotal(const QString& ordem);
    void ReabreCadDaeAntTotal(const QString& ordem);
    void AbreCadGnreAntParc(const QString& ordem);
    void ReabreCadGnreAntParc(const QString& ordem);
    void AbreCadGnreAntTotal(const QString& ordem);
    void ReabreCadGnreAntTotal(const QString& ordem);
    void AbreCadApOutrosAbat(const QString& ordem);
    void ReabreCadApOutrosAbat(const QString& ordem);
    void AbreCadAtOutrosAbat(const QString& ordem);
    void ReabreCadAtOutrosAbat(const QString& ordem);
    void AbreCadAiNf(const QString& ordem);
    void ReabreCadAiNf(const QString& ordem);
    void AbreCadDenExp(const QString& ordem);
    void ReabreCadDenExp(const QString& ordem);
    void AbreCadAtRetFonte(const QString& ordem);
    void ReabreCadAtRetFonte(const QString& ordem);
    // The statements of the document current on the document list: both
    // lists bound to that document, the selected-document box filled and
    // the statements sub-page shown. Nothing happens on an empty list.
    void AbreDemDebAiNf();
    void AbreDemDebDenExp();
    void AbreDemDebAntParcAiNf(const QString& ordem);
    void ReabreDemDebAntParcAiNf(const QString& ordem);
    void AbreDemDebAntTotalAiNf(const QString& ordem);
    void ReabreDemDebAntTotalAiNf(const QString& ordem);
    void AbreDemDebAntParcDE(const QString& ordem);
    void ReabreDemDebAntParcDE(const QString& ordem);
    void AbreDemDebAntTotalDE(const QString& ordem);
    void ReabreDemDebAntTotalDE(const QString& ordem);

    // ------------------------------------- panel and consistency routines
    void EditaDados_OpDaeAnt();
    void EditaDados_OpDaeAnt2();
    void EditaDados_OpGnreAntec();
    void EditaDados_OpGnreAntec2();
    void EditaDados_OpApOutrosAbat();
    void EditaDados_OpAtOutrosAbat();
    void EditaDados_OpAiNf();
    void EditaDados_OpAntParcAiNf();
    void EditaDados_OpAntTotalAiNf();
    void EditaDados_OpDenExp();
    void EditaDados_OpAntParcDE();
    void EditaDados_OpAntTotalDE();
    void EditaDados_OpAtRetFonte();
    bool ConsisteDados_OpDaeAnt();
    bool ConsisteDados_OpDaeAnt2();
    bool ConsisteDados_OpGnreAntec();
    bool ConsisteDados_OpGnreAntec2();
    bool ConsisteDados_OpApOutrosAbat();
    bool ConsisteDados_OpAtOutrosAbat();
    bool ConsisteDados_OpAiNf();
    bool ConsisteDados_OpAntParcAiNf();
    bool ConsisteDados_OpAntTotalAiNf();
    bool ConsisteDados_OpDenExp();
    bool ConsisteDados_OpAntParcDE();
    bool ConsisteDados_OpAntTotalDE();
    bool ConsisteDados_OpAtRetFonte();

    // ------------------------------------------------------------ handlers
    void FormShow();
    void FormKeyPress(QChar tecla);

    // ------------------------------------------------------------- widgets
    QLabel* Label1 = nullptr;  // title of the audit in hand
    ui::PageControl* PageControl1 = nullptr;
    QWidget *TabSheet1 = nullptr, *TabSheet2 = nullptr, *TabSheet3 = nullptr, *TabSheet4 = nullptr,
            *TabSheet5 = nullptr, *TabSheet8 = nullptr;
    ui::PageControl *PageControlTab1 = nullptr, *PageControlTab2 = nullptr, *PageControlTab3 = nullptr,
                    *PageControlTab4 = nullptr, *PageControlTab5 = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QLabel *StatusPainel0 = nullptr, *StatusPainel1 = nullptr;

    // Choice sub-pages: their panels (coloured by anticipation) and buttons.
    QFrame *Panel38 = nullptr, *Panel39 = nullptr, *Panel44 = nullptr, *Panel45 = nullptr, *Panel22 = nullptr,
           *Panel23 = nullptr;
    QPushButton *Button52 = nullptr, *Button66 = nullptr, *Button75 = nullptr, *Button76 = nullptr,
                *Button42 = nullptr, *Button43 = nullptr;
    QPushButton *BitBtn45 = nullptr, *BitBtn52 = nullptr, *BitBtn34 = nullptr;

    // The thirteen registers.
    registros::CadastroPagina *PaginaDaeParc = nullptr, *PaginaDaeTotal = nullptr, *PaginaGnreParc = nullptr,
                              *PaginaGnreTotal = nullptr;
    registros::CadastroPagina *PaginaApOutrosAbat = nullptr, *PaginaAtOutrosAbat = nullptr;
    registros::CadastroPagina *PaginaAiNf = nullptr, *PaginaAntParcAiNf = nullptr, *PaginaAntTotalAiNf = nullptr;
    registros::CadastroPagina *PaginaDenExp = nullptr, *PaginaAntParcDE = nullptr, *PaginaAntTotalDE = nullptr;
    registros::CadastroPagina* PaginaAtRetFonte = nullptr;

    // Statements sub-pages: the selected-document box, their "&Retornar"
    // and the month/year fields of the statement panels.
    QLabel *LabelCodigoAiNf = nullptr, *LabelNumeroAiNf = nullptr, *LabelDataAiNf = nullptr,
           *LabelDescricaoAiNf = nullptr;
    QLabel *LabelCodigoDE = nullptr, *LabelNumeroDE = nullptr, *LabelDataDE = nullptr, *LabelDescricaoDE = nullptr;
    QPushButton *BitBtn39 = nullptr, *BitBtn40 = nullptr;
    QLineEdit *MesAnoParcAiNf = nullptr, *MesAnoTotalAiNf = nullptr, *MesAnoParcDE = nullptr,
              *MesAnoTotalDE = nullptr;
    // Buttons to windows of other parts of the program that are not built:
    // shown disabled.
    QPushButton *Button41 = nullptr, *Button77 = nullptr, *Button90 = nullptr, *Button89 = nullptr;

    // Retained at source: the kind list.
    QComboBox* ComboTipoRet = nullptr;

    // The document each statements sub-page belongs to (0 before the first
    // opening).
    qint64 DocumentoAiNf() const { return docAiNf_; }
    qint64 DocumentoDE() const { return docDE_; }

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    struct Mestre;

    int Mostra();
    void MontaGrupos();
    void MontaDaeGnre();
    void MontaOutrosAbat();
    void MontaAiNfDenExp();
    void MontaAtRetFonte();
    void ColoreDaeGnre();
    void ColoreOutrosAbat();
    void ColoreDemonstrativos();
    // Puts a register page under its sub-page (or straight under its group
    // page) and binds it to the audit database.
    void Instala(registros::CadastroPagina* pagina, QWidget* folha, ui::PageControl* sub, QWidget* subFolha);
    // Narrows a page's list to the rows whose columns equal the values the
    // function gives at each opening; a new row takes those values.
    void Filtra(registros::CadastroPagina* pagina, const QStringList& colunas,
                std::function<QList<qint64>()> valores);
    void AbreDemonstrativos(bool denuncia);

    qint64 docAiNf_ = 0;
    qint64 docDE_ = 0;
    std::vector<std::unique_ptr<Mestre>> mestres_;
};

// The one deduction register window.
extern TFrCadastros3* FrCadastros3;

