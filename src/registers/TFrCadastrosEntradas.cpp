// The entry operations of the audit register window, its list operations
// and the small handlers of its picker pages. An entry binds its page's
// lists, shows the window modally, reads its result while the lists are
// still bound and then gives every list it bound back, also when anything
// on the way fails.

#include "registers/TFrCadastros.h"

#include "common/QueryPool.h"

#include "records/Geralbrevanton.h"
#include "common/Rotinasgerais.h"
#include "common/TFrAguarde.h"
#include "records/TCadGnre.h"
#include "records/TCadReduAntParc.h"
#include "db/query/Tdmarquivos.h"
#include "fb/Query.h"
#include "common/Geralbrevanton_4.h"
#include "records/TInfServico.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"
#include "text/TextoNaJanela.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

using registros::CadastroPagina;

namespace {

// The global dmarquivos is tested on each call, so an absent query module raises an ErroCadastro
// with a message instead of a null dereference. The entries below call this after their window has
// closed as well as while it is open.
Tdmarquivos& Modulo() {
    if (!dmarquivos) throw registros::ErroCadastro(QStringLiteral("módulo de consultas da auditoria inexistente"));
    return *dmarquivos;
}

void Titulo(QDialog* w) { w->setWindowTitle(Rotinasgerais::TextoVersao()); }

// A field of the grid's current row as text (empty without a row).
QString CampoAtual(ui::DBGrid* grade, const char* campo) {
    // The data source is tested before DataSet() is asked for, so an unbound grid counts as one
    // without a row. A closed query and an empty one end the same way, and callers can put the
    // result straight into a label.
    fb::Query* q = grade && grade->dataSource() ? grade->DataSet() : nullptr;
    if (!q || !q->Active() || q->IsEmpty()) return QString();
    return std::as_const(*q).FieldByName(QLatin1String(campo)).AsString();
}

}  // namespace

// ------------------------------------------------------ list operations

void TFrCadastros::AbreCadGnres(const QString& ordem) { PaginaGnres->PreparaTela(ordem); }
void TFrCadastros::AtualizaCadGnres(const QString& ordem) { Atualiza(PaginaGnres, ordem); }
void TFrCadastros::AbreReduAntParc(const QString& ordem) { PaginaReducoes->PreparaTela(ordem); }
void TFrCadastros::AtualizaReduAntParc(const QString& ordem) { Atualiza(PaginaReducoes, ordem); }
void TFrCadastros::AbreDenunciasEspontaneas(const QString& ordem) { PaginaDenuncias->PreparaTela(ordem); }
void TFrCadastros::AtualizaDenunciasEspontaneas(const QString& ordem) { Atualiza(PaginaDenuncias, ordem); }

// Detail list of the row current in DBGrid82. The four labels are a copy of that row taken at this
// moment; they do not follow later moves in the grid, and with no current row they come out blank
// rather than failing.
void TFrCadastros::AbreDemonstDenuncia(const QString& ordem) {
    Label348->setText(text::TextoParaJanela(CampoAtual(DBGrid82, "CODIGO")));
    Label349->setText(text::TextoParaJanela(CampoAtual(DBGrid82, "NUMERO_DN_EXP")));
    Label350->setText(text::TextoParaJanela(CampoAtual(DBGrid82, "DESCRICAO")));
    Label351->setText(text::TextoParaJanela(CampoAtual(DBGrid82, "DATA")));
    PaginaDemonstDenuncia->PreparaTela(ordem);
}
// Refreshes the detail rows alone. The header labels keep what the last AbreDemonstDenuncia wrote.
void TFrCadastros::AtualizaDemonstDenuncia(const QString& ordem) { Atualiza(PaginaDemonstDenuncia, ordem); }

void TFrCadastros::AbreAutosNotificacoes(const QString& ordem) { PaginaAutos->PreparaTela(ordem); }

// Same pattern as AbreDemonstDenuncia, with DBGrid80 as the parent list: the header is copied from
// its current row first, then the detail page is opened.
void TFrCadastros::AbreDemonstAiNf(const QString& ordem) {
    Label342->setText(text::TextoParaJanela(CampoAtual(DBGrid80, "CODIGO")));
    Label343->setText(text::TextoParaJanela(CampoAtual(DBGrid80, "NUMERO_AI_NF")));
    Label344->setText(text::TextoParaJanela(CampoAtual(DBGrid80, "DESCRICAO")));
    Label352->setText(text::TextoParaJanela(CampoAtual(DBGrid80, "DATA_LAVRATURA")));
    PaginaDemonstAiNf->PreparaTela(ordem);
}

void TFrCadastros::AbreCadEcfs(const QString& ordem) { PaginaEcfs->PreparaTela(ordem); }
void TFrCadastros::AbreLimitesMensais(const QString& ordem) { PaginaLimitesMensais->PreparaTela(ordem); }
void TFrCadastros::AbreCatApuIcms(const QString& ordem) { PaginaCatApuIcms->PreparaTela(ordem); }
void TFrCadastros::AbreGruposTipoDocto(const QString& ordem) { PaginaGruposTipoDocto->PreparaTela(ordem); }
void TFrCadastros::AbreSubgruposTipoDocto(const QString& ordem) { PaginaSubgruposTipoDocto->PreparaTela(ordem); }
void TFrCadastros::AbreItensTipoDocto(const QString& ordem) { PaginaItensTipoDocto->PreparaTela(ordem); }
void TFrCadastros::AbreVendasMensais(const QString& ordem) { PaginaVendasMensais->PreparaTela(ordem); }
void TFrCadastros::AbreEmitDestin(const QString& ordem) { PaginaEmitDestin->PreparaTela(ordem); }
void TFrCadastros::AbreConversoesCfop(const QString& ordem) { PaginaConversoesCfop->PreparaTela(ordem); }
void TFrCadastros::ReabreConversoesCfop(const QString& ordem) { Atualiza(PaginaConversoesCfop, ordem); }

// The filtered conversions: only the sub-page of the CFOP page changes.
void TFrCadastros::AbreConverteCfop(const QString& ordem) {
    PaginaConverteCfopFiltro->PreparaTela(ordem);
    Controle(QStringLiteral("PageControlTab10_1"))->setActivePage(PaginaConverteCfopFiltro->parentWidget());
}
void TFrCadastros::ReabreConverteCfop(const QString& ordem) {
    // Passes an explicit false where the other refreshes here leave that argument at its default;
    // the tab to show is then chosen by the next line, inside PageControlTab10_1.
    Atualiza(PaginaConverteCfopFiltro, ordem, false);
    Controle(QStringLiteral("PageControlTab10_1"))->setActivePage(PaginaConverteCfopFiltro->parentWidget());
}

void TFrCadastros::AbreCadCfop(const QString& ordem) { PaginaCfop->PreparaTela(ordem); }
void TFrCadastros::AbreCadReceitasEstaduais(const QString& ordem) { PaginaReceitas->PreparaTela(ordem); }
void TFrCadastros::AbreCadastroUf(const QString& ordem) { PaginaUfs->PreparaTela(ordem); }

void TFrCadastros::AbreDistancias(const QString& ordem) {
    // Both distance openings share one page and pass the same kind of argument, so this flag is
    // what tells them apart. It is written before PreparaTela so that whatever runs during the
    // opening already sees the new value, and it keeps that value until the other opening changes
    // it.
    distanciasAlfa_ = false;
    PaginaDistancias->PreparaTela(ordem);
}
void TFrCadastros::AbreDistanciasMunicAlfa(const QString& ordem) {
    distanciasAlfa_ = true;
    PaginaDistancias->PreparaTela(ordem);
}

// The order argument is accepted but unused: this level is opened with an empty order whatever the
// caller passes, and so is the group level below.
void TFrCadastros::AbreVigenciasMva(const QString&) { PaginaVigenciasMva->PreparaTela(QString()); }
void TFrCadastros::AbreGruposMva(const QString&) { PaginaGruposMva->PreparaTela(QString()); }
void TFrCadastros::AbreSubgruposMva(const QString& ordem) { PaginaSubgruposMva->PreparaTela(ordem); }
void TFrCadastros::AtualizaSubgruposMva(const QString& ordem) { Atualiza(PaginaSubgruposMva, ordem); }
void TFrCadastros::AbreItensMva(const QString& ordem) { PaginaItensMva->PreparaTela(ordem); }
void TFrCadastros::AtualizaItensMva(const QString& ordem) { Atualiza(PaginaItensMva, ordem); }

// Spreads the titles already held in TitulosMva over the headers of the levels: the vigência goes
// to three labels, the group to two and the subgroup to one. It loads nothing itself, so
// TitulosMva must be up to date before the call. The subitem page has its own labels, filled by
// AbreSubitensMva.
void TFrCadastros::MostraTitulosMva() {
    Label155->setText(text::TextoParaJanela(TitulosMva.TituloVigencia));
    Label156->setText(text::TextoParaJanela(TitulosMva.TituloVigencia));
    Label30->setText(text::TextoParaJanela(TitulosMva.TituloGrupo));
    Label157->setText(text::TextoParaJanela(TitulosMva.TituloVigencia));
    Label31->setText(text::TextoParaJanela(TitulosMva.TituloGrupo));
    Label33->setText(text::TextoParaJanela(TitulosMva.TituloSubgrupo));
}

void TFrCadastros::AbreSubitensMva(const QString& ordem) {
    // Subitems belong to an item, so a current row in DBGrid23 is required. The check comes first,
    // so a refusal leaves the subitem list and its titles as they were.
    if (CodigoAtual(DBGrid23).isEmpty()) throw registros::ErroCadastro(QStringLiteral("nenhum registro selecionado"));
    PaginaSubitensMva->PreparaTela(ordem);
    // The titles are read from the items page's own query, which must therefore still be bound
    // here. This follows the opening, so if PreparaTela throws, the earlier titles stay on show.
    TitulosMva.CarregaTituloItem(*PaginaItensMva->Dados());
    Label158->setText(text::TextoParaJanela(TitulosMva.TituloVigencia));
    Label32->setText(text::TextoParaJanela(TitulosMva.TituloGrupo));
    Label34->setText(text::TextoParaJanela(TitulosMva.TituloSubgrupo));
    Label35->setText(text::TextoParaJanela(TitulosMva.TituloItem));
    Label407->clear();
}
void TFrCadastros::AtualizaSubitensMva(const QString& ordem) {
    // Row and column are noted before the list is reopened, since they are put back afterwards.
    // Zero stands for an unbound grid and means there is no row to return to.
    const int linha = DBGrid24->dataSource() ? DBGrid24->DataSet()->RecNo() : 0;
    const int coluna = DBGrid24->SelectedIndex();
    // Reopening goes through the normal opening, so a refresh also needs a selected item, rewrites
    // the titles and clears Label407.
    AbreSubitensMva(ordem);
    fb::Query* q = DBGrid24->DataSet();
    // The return is by position, not by code: under another order the same row number may be a
    // different record. The minimum covers a list that got shorter: from row 8 with 7 rows left it
    // lands on row 7. An empty list is left alone.
    if (linha > 0 && q && !q->IsEmpty()) q->setRecNo(std::min(linha, q->RecordCount()));
    DBGrid24->setSelectedIndex(coluna);
}

void TFrCadastros::AbreAgentesArrecadadores(const QString& ordem) { PaginaAgentes->PreparaTela(ordem); }

void TFrCadastros::AbreCadDaes(const QString& ordem) {
    // The order is remembered before the page opens, here and in the refresh, so OrdemCadDaes
    // holds the last order asked for even if the opening throws.
    OrdemCadDaes = ordem;
    PaginaDaes->PreparaTela(ordem);
}
void TFrCadastros::AtualizaCadDaes(const QString& ordem) {
    OrdemCadDaes = ordem;
    Atualiza(PaginaDaes, ordem);
}

// As with the first MVA levels, the order passed in is ignored here and for the subgroups.
void TFrCadastros::AbreGruposProd(const QString&) { PaginaGruposProd->PreparaTela(QString()); }
void TFrCadastros::AbreSubGruposProd(const QString&) { PaginaSubGruposProd->PreparaTela(QString()); }
// Unlike the two levels above it, this list honours its order: DBGrid36TitleClick passes the field
// name of the clicked column, while DBGrid35DblClick passes an empty one on the way down from a
// subgroup.
void TFrCadastros::AbreSubSubGruposProd(const QString& ordem) { PaginaSubSubGruposProd->PreparaTela(ordem); }
void TFrCadastros::AbreMunicipios(const QString& ordem) { PaginaMunicipios->PreparaTela(ordem); }

// ----------------------------------------------------- entry operations

TCadGnre TFrCadastros::SelecionaGnre() {
    // Nothing on the page confirms: the record comes back empty.
    Entrada([this] {
        Titulo(this);
        AbreCadGnres(QString());
    }, {PaginaGnres});
    return TCadGnre();
}

TCadReduAntParc TFrCadastros::SelecionaReduAntParc() {
    Entrada([this] {
        Titulo(this);
        AbreReduAntParc(QString());
    }, {PaginaReducoes});
    return TCadReduAntParc();
}

int TFrCadastros::SelecionaDenunciaEspontanea() {
    // Only the first page is opened here, but the two detail pages are named as well, so lists
    // bound while the window is on show are also given back. The window's result is not used and
    // the answer is 0 in every case.
    Entrada([this] {
        Titulo(this);
        AbreDenunciasEspontaneas(QString());
    }, {PaginaDenuncias, PaginaDemonstDenuncia, PaginaDemDebDenExpGeral});
    return 0;
}

int TFrCadastros::MostraAutosNotificacoes() {
    Entrada([this] {
        Titulo(this);
        AbreAutosNotificacoes(QString());
    }, {PaginaAutos, PaginaDemonstAiNf, PaginaDemDebAiNfGeral});
    return 0;
}

int TFrCadastros::MostraCadastroEcfs() {
    Entrada([this] {
        Titulo(this);
        AbreCadEcfs(QString());
    }, {PaginaEcfs});
    return 0;
}

int TFrCadastros::MostraLimitesMensaisAntecip() {
    // Hands back the window's own result, unlike the neighbouring entries that answer a fixed 0.
    return Entrada([this] {
        Titulo(this);
        AbreLimitesMensais(QString());
    }, {PaginaLimitesMensais});
}

TInfCatApuIcms TFrCadastros::SelecionaCatApuIcms() {
    TInfCatApuIcms categoria;
    Entrada(
        [this] {
            Titulo(this);
            AbreCatApuIcms(QString());
        },
        {PaginaCatApuIcms},
        [&](int r) {
            // CarregaDados takes the query by reference and needs a current row, hence the
            // empty-grid test even after a confirmation. Otherwise categoria stays as it was
            // constructed.
            if (r == 1 && !PaginaCatApuIcms->GradeVazia()) categoria.CarregaDados(*DBGrid65->DataSet());
        });
    return categoria;
}

int TFrCadastros::SelecionaTipoDocto() {
    int codigo = 0;
    Entrada(
        [this] {
            Titulo(this);
            AbreGruposTipoDocto(QString());
            // Brings the first level to the front, so the choice starts at the groups and not at a
            // deeper page left active earlier.
            MostraPagina(PaginaGruposTipoDocto);
        },
        {PaginaGruposTipoDocto, PaginaSubgruposTipoDocto, PaginaItensTipoDocto},
        [&](int r) {
            // The code is taken only on a result of 1; a window closed in another way leaves the
            // initial 0, which the caller reads as no choice.
            if (r == 1) codigo = CodigoInteiro(DBGrid64);
        });
    return codigo;
}

int TFrCadastros::MostraVendasMensais() {
    Entrada([this] {
        Titulo(this);
        AbreVendasMensais(QString());
    }, {PaginaVendasMensais});
    return 0;
}

QString TFrCadastros::SelecionaEmitDestin() {
    QString codigo;
    Entrada(
        [this] {
            Titulo(this);
            AbreEmitDestin(QString());
            MostraPagina(PaginaEmitDestin);
        },
        {PaginaEmitDestin, PaginaXmlEmitDestin, PaginaSitTribEmitDest}, [&](int r) {
            // An empty string is the answer for a window that was not confirmed, the counterpart
            // of the 0 given by the entries with integer codes.
            if (r == 1) codigo = CodigoAtual(DBGrid27);
        });
    return codigo;
}

int TFrCadastros::MostraConverteCfop() {
    // Cleared before the window opens, so the test after it sees only changes made during this
    // showing and not one left from an earlier call.
    ConversoesAlteradas = false;
    Entrada([this] { AbreConversoesCfop(QString()); }, {PaginaConversoesCfop});
    // The conversions the rest of the audit applies follow a change.
    if (ConversoesAlteradas) Modulo().CarregaListaConverteCfop();
    return 0;
}

TInfCfop TFrCadastros::SelecionaCfop() {
    ConverteCfopAlterada = false;
    // The choice travels through this member and not through a result step: DBGrid47DblClick fills
    // it before closing the window. Clearing it here makes a window closed without a choice return
    // a blank record instead of the previous one.
    CfopSelecionado.Limpa();
    Entrada(
        [this] {
            Titulo(this);
            Edit185->clear();
            AbreCadCfop(QString());
            // The combo is filled from the list's open query, so this must come after AbreCadCfop;
            // before it the dereferenced DataSet() might not be there.
            Geralbrevanton::PreencheComboCamposDataSet(*DBGrid47->DataSet(), ComboBox4, 2);
        },
        {PaginaCfop, PaginaConverteCfopFiltro});
    if (ConverteCfopAlterada) Modulo().CarregaListaConverteCfop();
    return CfopSelecionado;
}

int TFrCadastros::SelecionaReceitaEstadual() {
    int codigo = 0;
    // Asked again while the window is on show (the "<<<" of the company
    // settings it opened), the window cannot be shown a second time.
    if (isVisible()) {
        ui::dialogs().Message(QStringLiteral("o cadastro de receitas estaduais já está aberto: digite o código"));
        // The same answer as a window closed without a choice, so callers need no separate case
        // for it.
        return 0;
    }
    Entrada(
        [this] {
            Titulo(this);
            AbreCadReceitasEstaduais(QString());
        },
        {PaginaReceitasZuf, PaginaReceitas}, [&](int r) {
            if (r == 1) codigo = CodigoInteiro(DBGrid40);
        });
    return codigo;
}

TInfMva TFrCadastros::MostraCadastroMva(const fb::Query* item) {
    Entrada(
        [this, item] {
            Titulo(this);
            // The item is optional. With one, the header identifies the product being classified;
            // without one it is cleared, so text from an earlier call does not remain.
            if (item) {
                const auto campo = [item](const char* nome) { return item->FieldByName(QLatin1String(nome)).AsString(); };
                Label265->setText(text::TextoParaJanela(
                    QStringLiteral("data de entrada confirmada: ") + campo("DATAENT_CONFIRM") +
                    QStringLiteral("  /  UF: ") + campo("END_UF") + QStringLiteral("  /  NOME produto: ") +
                    campo("DESCRICAO") + QStringLiteral("  /  CÓDIGO produto: ") + campo("CODPRODSERV")));
            } else {
                Label265->clear();
            }
            AbreVigenciasMva(QString());
            for (QLineEdit* e : {Edit194, Edit195, Edit196}) e->clear();
            // Emptied during preparation, so a window closed without confirming returns a blank
            // record and not the last one picked.
            MvaSelecionado.Limpa();
        },
        {PaginaSubitensMva, PaginaItensMva, PaginaSubgruposMva, PaginaGruposMva, PaginaVigenciasMva},
        [this](int r) {
            // The grid gives only the code; the full record is then fetched by the query module.
            // CodigoAtual needs the list still bound, so the lookup belongs in this step and not
            // after Entrada.
            if (r == 1) MvaSelecionado = Modulo().Aud_PegaDadosMva_2(CodigoAtual(DBGrid24));
        });
    return MvaSelecionado;
}

QString TFrCadastros::MostraCadastroUf() {
    Entrada([this] {
        Titulo(this);
        AbreCadastroUf(QString());
    }, {PaginaUfs});
    // Nothing is picked from this register, so the text returned is empty in every case.
    return QString();
}

int TFrCadastros::MostraDistancias() {
    Entrada(
        [this] {
            Titulo(this);
            AbreDistancias(QString());
            Panel37->setText(text::TextoParaJanela(servico.TextoServico()));
        },
        {PaginaDistancias});
    // The confirmed entry dates follow the route table when it changed.
    if (Modulo().VerificaSeDependenciaOk(1) != 0) return 0;
    // Hides the wait window on each way out of the function, including an exception from the
    // recalculation. It is declared before Mostra is called, so a failure while showing is covered
    // too. FrAguarde is tested again in the destructor because the window is optional.
    struct Fecha {
        ~Fecha() {
            if (FrAguarde) FrAguarde->hide();
        }
    } fecha;
    if (FrAguarde) FrAguarde->Mostra(QStringLiteral("atualizando calculos de data de entradas estimadas/confirmadas"));
    // Runs after the distance window has closed, whatever its result was, and only when the
    // dependency check above returned 0.
    Modulo().Corrige_DtaConfirm_DtaEstim();
    return 0;
}

int TFrCadastros::MostraAgentesArrecadadores() {
    int codigo = 0;
    Entrada(
        [this] {
            AbreAgentesArrecadadores(QString());
            Titulo(this);
            MostraPagina(PaginaAgentes);
        },
        {PaginaAgentes}, [&](int r) {
            if (r == 1) codigo = CodigoInteiro(DBGrid42);
        });
    return codigo;
}

int TFrCadastros::MostraCadastroDaes() {
    int codigo = 0;
    Entrada(
        [this] {
            AbreCadDaes(QString());
            Modulo().PreencheComboAnos(ComboBox2, false);
            // Starts on the first year listed. The combo has to be filled first, because an index
            // set on an empty combo selects nothing.
            ComboBox2->setCurrentIndex(0);
            Titulo(this);
        },
        {PaginaDaes}, [&](int r) {
            // The code is read before the ZUF grid is released. That release stands outside the
            // condition, so it also happens when the window is cancelled, and it is needed here
            // because the grid is not covered by the page list.
            if (r == 1) codigo = CodigoInteiro(DBGrid38);
            // The ZUF listing, when the window closed on it.
            consulta::QueryPool::LiberaGrade(DBGridZufDaes);
        });
    return codigo;
}

int TFrCadastros::MostraGruposProdutos() {
    int codigo = 0;
    Entrada(
        [this] {
            AbreGruposProd(QString());
            Titulo(this);
        },
        {PaginaGruposProd, PaginaSubGruposProd, PaginaSubSubGruposProd, PaginaProdsSubSubGr, PaginaTribProdsSubSubGr,
         PaginaItensEntSubSubGr}, [&](int r) {
            // A confirmation from the list comes from DBGrid36DblClick, which calls done(1) only
            // after finding a code on the current row and getting a yes to its question.
            if (r == 1) codigo = CodigoInteiro(DBGrid36);
        });
    return codigo;
}

int TFrCadastros::MostraCadastroMunicipios() {
    int codigo = 0;
    Entrada(
        [this] {
            AbreMunicipios(QString());
            Titulo(this);
            MostraPagina(PaginaMunicipios);
        },
        {PaginaMunicipios, PaginaLotesOsMunic, PaginaMunicipiosOs}, [&](int r) {
            // The code comes from the municipality list alone; the other two pages are named so
            // that their lists are given back as well.
            if (r == 1) codigo = CodigoInteiro(DBGrid29);
        });
    return codigo;
}

// ------------------------------------------------------------ handlers

void TFrCadastros::DBGrid47DblClick() {
    fb::Query* q = DBGrid47->dataSource() ? DBGrid47->DataSet() : nullptr;
    // A double click can arrive with no list bound or no rows; it is then ignored without a
    // message.
    if (!q || !q->Active() || q->IsEmpty()) return;
    // The value is trimmed before comparing, so a padded "GR  " still counts as a group. Group
    // rows are refused with a message and the window stays open.
    if (std::as_const(*q).FieldByName(QStringLiteral("TIPO")).AsString().trimmed() == QLatin1String("GR")) {
        ui::dialogs().Message(QStringLiteral("este cfop corresponde a um grupo e não pode ser selecionado"));
        return;
    }
    // The record must be copied before the next line gives the list back; after that q may no
    // longer be used.
    CfopSelecionado.PreencheDoDataSet(*q);
    PaginaCfop->Libera();
    // Ends the modal showing that SelecionaCfop started, which then returns the CfopSelecionado
    // filled above.
    done(1);
}

// Each time the focus enters the box the list is reopened in its default order, dropping an order
// chosen before.
void TFrCadastros::Edit185Enter() { AbreCadCfop(QString()); }
void TFrCadastros::Edit186Enter() { AbreConverteCfop(QString()); }

void TFrCadastros::Button117Click() {
    // The box is cleared before the list is opened, so the two start out in agreement. The combo
    // is filled last because it reads the columns of the query that the opening has just bound.
    Edit186->clear();
    AbreConverteCfop(QString());
    Geralbrevanton::PreencheComboCamposDataSet(*DBGrid62->DataSet(), ComboBox5, 1);
}

// Only the first character of the chosen text is kept: "AB" would give "A", and an empty text
// clears the box.
void TFrCadastros::ComboBox3Change() { Edit133->setText(ComboBox3->currentText().left(1)); }

void TFrCadastros::Button21Click() {
    // The file is not asked for: its name is fixed and only the folder comes from
    // PastaPreencheTabelas.
    ImportaMunicipiosTxt(MontaCaminho(Geralbrevanton::PastaPreencheTabelas(), QStringLiteral("\\ExportaMunicApl.txt")),
                         Geralbrevanton::AA_010CAD_MUNIC, 2);
}
