#pragma once

// The project register window: projects with their characteristics and
// principles, databases, tables, fields, secondary indices, associations,
// queries and reports, one page each, every page over the register tables
// linked master to detail so that it shows the children of the row chosen
// on the page before. Made once at start-up and shown modally by the main
// window's "&Projetos"; what it holds for copy and paste stays from one
// opening to the next.
//
// The lists are read-only grids; the name a list shows is edited in the
// edit beside it.

#include "desktop/Resultado.h"
#include "tools/structure/desktop/Selecoes.h"
#include "tools/structure/projects/AcoesProjeto.h"
#include "tools/structure/projects/ConjuntosProjeto.h"
#include "tools/structure/projects/ImportaEstruturas.h"
#include "tools/structure/projects/PaginaProjeto.h"
#include "tools/structure/projects/RegrasProjeto.h"
#include "tools/structure/projects/TFrProjConsultas.h"
#include "tools/structure/projects/TFrSelCposProj.h"
#include "ui/DBControls.h"
#include "ui/DBGrid.h"
#include "ui/FileDialog.h"
#include "ui/DataSource.h"

#include <QDialog>

#include <functional>
#include <memory>

namespace fb {
class Database;
}
class QLabel;
class QMenu;
class QPushButton;
namespace ui {
class PageControl;
}

namespace pranchelo {

class TFrProjetosSistemas : public QDialog {
    Q_OBJECT
public:
    explicit TFrProjetosSistemas(QWidget* parent = nullptr);
    ~TFrProjetosSistemas() override;

    // Fills the code lists, opens the tables and the two queries, shows the
    // window modally on "Projetos", and on closing posts and closes them.
    // A table that cannot be opened shows its error and the window stays
    // hidden.
    void Execute();
    // How Execute shows the window: exec() unless a test puts another
    // showing in its place.
    std::function<int()> MostraModal;

    // Handlers, by control.
    void BitBtn2Click();        // "Exporta &HTML"
    void BitBtn3Click();        // "Cria Base de Dados"
    void BbExcluirTabelaClick();
    void Button1Click();  // "mescla tab"
    // "Criar": the composed text into the current query (a new one when the
    // project has none), left in edit.
    void BbCriarConsultaClick();
    void BbAbreConsultaAssocClick();
    void DBGridAssocCampoDblClick();  // the field's associations
    void DBGridConsultaAssocDblClick();
    // A double click on a list: the next page (the databases page from the
    // characteristics and principles).
    void ListaDblClick(ui::DBGrid* grade);

    // The code of the current row of a table; 0 without one.
    static int Codigo(desktop::Table& t);
    // The codes of the current association's two fields, as the name
    // displays of the association page show them ("tabela" and "campo").
    QString NomeCampoAssociado(bool chaveEstrangeira) const;

    std::unique_ptr<ConjuntosProjeto> c;
    std::unique_ptr<RegrasProjeto> regras;
    std::unique_ptr<AcoesProjeto> acoes;
    std::unique_ptr<ImportaEstruturas> importa;
    TFrSelCampo* FrSelCampo = nullptr;
    TFrSelOrigem* FrSelOrigem = nullptr;
    TFrSelCposProj* FrSelCposProj = nullptr;
    TFrProjConsultas* FrProjConsultas = nullptr;
    ExportaPaginaProjeto exportaHtml;
    // The window's save dialog of the generated sources and class file, and
    // the table component the source generator reads the tables through.
    ui::FileDialog SaveDialog1{ui::FileDialog::Mode::Save};
    desktop::Table TbCria;

    // The field list, the current field's associations and the project's.
    desktop::Resultado qrcpos1, QrAssocLookup, QrAssoc;

    ui::DataSource dsproj, dscarac, dsprinc, dsbdados, dstabs, dscpos, dsindsec, dsassoc, dscons, dsrel;
    ui::DataSource dsAssocLookup, dsAssoc;

    QPushButton* BbRetornar = nullptr;
    QPushButton* BbLembretes = nullptr;
    ui::PageControl* PageControl1 = nullptr;
    ui::PageControl* PageControl2 = nullptr;  // characteristics and principles
    ui::PageControl* PageControl3 = nullptr;  // edit and list of associations
    QWidget* TsEditaAssoc = nullptr;
    QWidget* TsConsultaAssoc = nullptr;

    // The lists.
    ui::DBGrid *GradeProjetos = nullptr, *GradeCaracteristicas = nullptr, *GradePrincipios = nullptr,
               *GradeBancos = nullptr, *GradeTabelas = nullptr, *GradeCampos = nullptr, *GradeIndices = nullptr,
               *GradeAssociacoes = nullptr, *GradeConsultas = nullptr, *GradeRelatorios = nullptr,
               *GradeAssocCampo = nullptr, *GradeConsultaAssoc = nullptr, *GradeAssocCampo2 = nullptr;

    // The code combos.
    ui::DBComboBox *CbTipoCampo = nullptr, *CbTipoAssociacao = nullptr, *CbTipoBanco = nullptr,
                   *CbOrigemDados = nullptr;

    ui::DBNavigator *NavProjetos = nullptr, *NavCaracteristicas = nullptr, *NavPrincipios = nullptr,
                    *NavBancos = nullptr, *NavBancosTabelas = nullptr, *NavTabelas = nullptr,
                    *NavTabelasCampos = nullptr, *NavCampos = nullptr, *NavIndices = nullptr,
                    *NavAssociacoes = nullptr, *NavConsultas = nullptr, *NavRelatorios = nullptr;

    QPushButton *BitBtn2 = nullptr, *BitBtn4 = nullptr;                       // projects
    QPushButton* BitBtn3 = nullptr;                                           // databases
    QPushButton *BbAcresTabela = nullptr, *BbExcluirTabela = nullptr, *BtCriaTabelasApp = nullptr,
                *BbSobeTabela = nullptr, *BbDesceTabela = nullptr, *Button2 = nullptr;  // tables
    QPushButton *Button1 = nullptr, *BtExportaCriaClasse = nullptr, *BbSobeCampo = nullptr,
                *BbDesceCampo = nullptr;                                      // fields
    QPushButton *BitBtn7 = nullptr, *BitBtn8 = nullptr, *BbAbreConsultaAssoc = nullptr;  // associations
    QPushButton* BbCriarConsulta = nullptr;                                   // queries
    QPushButton* BitBtn12 = nullptr;                                          // reports
    QMenu *MenuTabelas = nullptr, *MenuCampos = nullptr, *MenuBancos = nullptr;
    QLabel* LbNomeTipo = nullptr;  // the field type's name beside its code
    // Name and table of the two fields of the current association.
    QLabel *LbCampo1 = nullptr, *LbTabela1 = nullptr, *LbCampo2 = nullptr, *LbTabela2 = nullptr;

    // Every way the window closes ("Retorna&r", Esc, the close box): a row
    // typed and not yet posted is asked for first, and one kept keeps the
    // window open.
    void done(int resultado) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void montaProjetos(QWidget* pagina);
    void montaBancos(QWidget* pagina);
    void montaTabelas(QWidget* pagina);
    void montaCampos(QWidget* pagina);
    void montaIndices(QWidget* pagina);
    void montaAssociacoes(QWidget* pagina);
    void montaConsultas(QWidget* pagina);
    void montaRelatorios(QWidget* pagina);
    void ligaEventos();
    // Posts what the page (or inner page) that is left holds pending.
    void saiDaPagina(int pagina);
    void saiDaPaginaInterna(int pagina);
    void releAssociacoesDoCampo();
    void mostraNomesAssociacao();
    void mostraNomeTipo();
    // Runs a handler; a failure of the tables shows in the error box.
    void protege(const std::function<void()>& f);
    ui::DBNavigator* navegador(ui::DataSource& fonte, QWidget* pai, RegrasProjeto::Linha* linha = nullptr,
                               bool soMovimento = false);

    // The connection a new Firebird database is made on when the program's
    // spare one is not there.
    std::unique_ptr<fb::Database> bancoNovo_;
    int pagina_ = 0;
    int paginaInterna_ = 0;
    bool aberta_ = false;
};

extern TFrProjetosSistemas* FrProjetosSistemas;

}  // namespace pranchelo
