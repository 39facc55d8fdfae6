// The registers of documents in the register window: the intimation
// documents in three levels (group, subgroup, item), the annex dividers, the
// groups of required documents with their items, the partners and the NCMs
// to anticipate.
//
// Every page is one row of the definition table below; what is particular to
// a page (the drill-down of the levels, the orientation check of the
// dividers, the type check of the partners, the transfers) follows it.

#include "registers/TFrCadastrosApl.h"
#include "registers/TFrCadastrosAplPaginas.h"

#include "records/Geralbrevanton.h"
#include "common/Rotinasgerais.h"
#include "common/RotinasgeraisArquivos.h"
#include "db/application/PreencheTabelasApl.h"
#include "db/query/Tdmarquivosapl.h"
#include "fb/BoundCommand.h"
#include "text/BrFormat.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include "text/LeitorRegistros.h"
#include "text/TextoNaJanela.h"

using registros::CadastroPagina;
using registros::Coluna;
using registros::Definicao;
using registros::ErroCadastro;
using registros::Forma;
using registros::Literal;
using registros::ModuloAplicacao;

namespace {

// Column names are plain ASCII and go through fromLatin1, while labels carry accents such as
// "Descrição:" and need fromUtf8. literal says how the value is written in a statement, and text
// is the default, so a numeric, date or one-character column has to name its own.
Coluna Col(const char* nome, const char* rotulo, Literal literal = Literal::Texto) {
    return Coluna{QString::fromLatin1(nome), QString::fromUtf8(rotulo), literal};
}
// A column shown in the panel and never typed.
Coluna SoMostra(Coluna c) {
    // c is a by-value copy, so marking it leaves the caller's column alone and the helpers can
    // wrap Col in place, as in SoMostra(Col("CODIGO_GRUPO", "", Literal::Inteiro)).
    c.somenteLeitura = true;
    return c;
}
// A column shown and never written (the row keeps its own value).
Coluna NaoGrava(Coluna c) {
    c.naoGrava = true;
    return c;
}

using cadastrosapl::LinhaPagina;

// The key of a page's current row as text; empty when there is none.
QString Chave(CadastroPagina* p) { return p ? p->ChaveAtual() : QString(); }

// The openers down to NcmsAntecipar share one signature, window and order, so that a row of the
// page table can hold a pointer to any of them. Those whose list depends on no other page leave
// the window parameter unnamed.
ui::DataSource* IntimaGrupos(TFrCadastrosApl&, const QString& ordem) {
    return ModuloAplicacao().CsAaIntimaDocGrupo(ordem);
}
// The list is that of the group row current at the moment of the call, so the group page has to be
// open and placed before this one is prepared. The item level depends on the subgroup page in the
// same way.
ui::DataSource* IntimaSubGrupos(TFrCadastrosApl& w, const QString& ordem) {
    return ModuloAplicacao().CsAaIntimaDocSubGrupo(Chave(w.PaginaIntimaDocGrupo), ordem);
}
ui::DataSource* IntimaItens(TFrCadastrosApl& w, const QString& ordem) {
    return ModuloAplicacao().CsAaIntimaDocItem(Chave(w.PaginaIntimaDocSubGrupo), ordem);
}
ui::DataSource* DivAnexos(TFrCadastrosApl&, const QString& ordem) { return ModuloAplicacao().AbreDivAnexos(ordem); }
ui::DataSource* DocExigGrupos(TFrCadastrosApl&, const QString& ordem) {
    return ModuloAplicacao().AbreDocExigGrupos(ordem);
}
ui::DataSource* DocExigItens(TFrCadastrosApl& w, const QString& ordem) {
    // With no current group the key text is empty, and "0" goes to the query in its place. The two
    // lower intimation levels differ here: they hand the empty text on as it is.
    const QString grupo = Chave(w.PaginaDocExigGrupos);
    return ModuloAplicacao().AbreDocExigItens(grupo.isEmpty() ? QStringLiteral("0") : grupo, ordem);
}
ui::DataSource* CadSocios(TFrCadastrosApl&, const QString& ordem) { return ModuloAplicacao().AbreCadSocios(ordem); }
ui::DataSource* NcmsAntecipar(TFrCadastrosApl&, const QString& ordem) {
    return ModuloAplicacao().AudAbreNCMAntecipar(ordem);
}

// Shared by the three intimation levels. The double-click handlers that open the next level do not
// test for a row themselves, and this setting is what ties the double-click to a grid that has
// rows.
void Nivel(Definicao& d) { d.duploCliqueSoComLinhas = true; }
// colunaPai names the column of this table that holds the parent's key, and cabecalhoPai the
// columns of the parent's row shown above the list. The parent page itself is not known here;
// MontaPaginasDocumentos sets it through Pai once the pages exist.
void SubGrupo(Definicao& d) {
    Nivel(d);
    d.colunaPai = QStringLiteral("CODIGO_GRUPO");
    d.cabecalhoPai = QStringList{QStringLiteral("CODIGO"), QStringLiteral("DESCRICAO")};
}
void Item(Definicao& d) {
    Nivel(d);
    d.colunaPai = QStringLiteral("CODIGO_SUBGRUPO");
    d.cabecalhoPai = QStringList{QStringLiteral("CODIGO"), QStringLiteral("DESCRICAO")};
}
// Dividers: after a save the grid stays on the row and column it showed.
void Divisorias(Definicao& d) { d.atualizaMantendoLinha = true; }
// Required-document groups: the statement is asked a second time.
void DocExigGr(Definicao& d) {
    d.perguntaComando = true;
    d.focoAdiciona = QStringLiteral("DESCRICAO");
    d.focoAltera = QStringLiteral("DESCRICAO");
}
// This level has a parent but does not take the settings of Nivel: its double-click is
// disconnected in MontaPaginasDocumentos, so there is no further level to open.
void DocExigIt(Definicao& d) {
    d.colunaPai = QStringLiteral("CODIGO_GR");
    d.cabecalhoPai = QStringList{QStringLiteral("CODIGO"), QStringLiteral("DESCRICAO")};
}
// Partners: the CPF or CNPJ is typed and is never changed by an alteration.
void Socios(Definicao& d) {
    // This page names a key column of its own, typed by the user and not numbered by the program.
    // As the key is written as an integer literal, BitBtn132Click strips the punctuation from it
    // before a new partner is saved.
    d.chave = QStringLiteral("CPF_CNPJ");
    d.chaveDigitada = true;
    d.literalChave = Literal::Inteiro;
}
void Ncms(Definicao& d) {
    d.perguntaComando = true;
    d.focoAdiciona = QStringLiteral("NCM_ANTECIPAR");
    d.focoAltera = QStringLiteral("NCM_ANTECIPAR");
}

// This pair of texts serves four pages: the three intimation levels and the items of the required
// documents. The first ends in an open parenthesis, where the value of the refused operation
// follows.
const char* const kErroOpIntima = "ERRO ROTINA TFrAuditorias::BitBtn18Click: conteúdo da variável da operação inválida: (";
const char* const kPrefixoIntima = "ERRO ROTINA TFrAuditorias::aaa: ";

// Builds the rows that InstalaPaginas turns into pages. A row starts with pointers to the window
// members that receive the page and its grid, and ends with a function that adjusts the finished
// definition for what the common fields do not cover.
QList<LinhaPagina> Paginas() {
    using T = TFrCadastrosApl;
    using namespace Geralbrevanton;
    // The nested tab sheets from the outermost inwards, without the page's own sheet. em takes the
    // list by value and appends the leaf, so one base serves several pages: intima with
    // "TabSheet2_10_1" gives five names and leaves intima at four.
    const QStringList intima{QStringLiteral("TabSheet2"), QStringLiteral("PageControlTab2"), QStringLiteral("TabSheet2_10"),
                             QStringLiteral("PageControlTab2_10")};
    const QStringList exigidos{QStringLiteral("TabSheet12"), QStringLiteral("PageControlTab12")};
    const auto em = [](QStringList c, const char* folha) { return c << QString::fromLatin1(folha); };
    const Coluna controle = NaoGrava(Col("CONTROLE", "CONTROLE:", Literal::Inteiro));
    // The fields are positional, so a new one must be added at the same place in every row. The
    // object names inside the long string are positional too: grid, return button, the buttons of
    // operations 1 to 4, panel, confirm and cancel buttons, then any edits. "-" holds the place of
    // a missing one, as in the intimation levels, which have no button for operation 4.
    return {
        {&T::PaginaIntimaDocGrupo, &T::DBGrid15, em(intima, "TabSheet2_10_1"), "GRUPOS DE DOCUMENTOS DE INTIMAÇÕES",
         AA_INTIMA_DOC01_GRUPO, {Col("DESCRICAO", "")}, Forma::A, false, &IntimaGrupos,
         &Tdmarquivosapl::MotivoNaoExcluirIntimaDocGrupo, 300,
         "DBGrid15 BitBtn21 Button36 Button37 Button38 - GroupBoxIntimaGrupo BitBtn15 BitBtn16", "", " EDITA GRUPO ",
         "&Retorna", "&Salva", "ERRO FrCadastrosApl::EditaDados_OpIntimaDocGrupo: valor do parâmetro operação (",
         kErroOpIntima, kPrefixoIntima, Nivel},
        {&T::PaginaIntimaDocSubGrupo, &T::DBGrid16, em(intima, "TabSheet2_10_2"),
         "SUBGRUPOS DE DOCUMENTOS DE INTIMAÇÕES", AA_INTIMA_DOC02_SUBGR,
         {SoMostra(Col("CODIGO_GRUPO", "", Literal::Inteiro)), Col("DESCRICAO", "")}, Forma::A, false, &IntimaSubGrupos,
         &Tdmarquivosapl::MotivoNaoExcluirIntimaDocSubGrupo, 300,
         "DBGrid16 BitBtn22 Button39 Button40 Button41 - GroupBoxIntimaSubGrupo BitBtn17 BitBtn18", "",
         " EDITA SUBGRUPO ", "&Retorna", "&Salva",
         "ERRO FrCadastrosApl::EditaDados_OpIntimaDocSubGrupo: valor do parâmetro operação (", kErroOpIntima,
         kPrefixoIntima, SubGrupo},
        {&T::PaginaIntimaDocItem, &T::DBGrid17, em(intima, "TabSheet2_10_3"), "ITENS DE DOCUMENTOS DE INTIMAÇÕES",
         AA_INTIMA_DOC03_ITEM, {SoMostra(Col("CODIGO_SUBGRUPO", "", Literal::Inteiro)), Col("DESCRICAO", "")}, Forma::A,
         false, &IntimaItens, &Tdmarquivosapl::MotivoNaoExcluirIntimaDocItem, 300,
         "DBGrid17 BitBtn23 Button42 Button43 Button44 - GroupBoxIntimaItem BitBtn19 BitBtn20", "", " EDITA ITENS ",
         "&Retorna", "&Salva", "ERRO FrCadastrosApl::EditaDados_OpIntimaDocItem: valor do parâmetro operação (",
         kErroOpIntima, kPrefixoIntima, Item},
        {&T::PaginaDivAnexos, &T::DBGrid23, {QStringLiteral("TabSheet10")}, "CADASTROS DE DIVISÓRIAS DE ANEXOS",
         AA_021DIV_ANEXOS,
         {Col("TITULO", "Título:"), Col("DESCRICAO", "Descrição:"),
          Col("TIPO_PAGINA", "Orientação da Página:", Literal::Inteiro), NaoGrava(Col("CONTROLE", "Controle:", Literal::Inteiro))},
         Forma::A, false, &DivAnexos, nullptr, 300,
         "DBGrid23 BitBtn58 Button49 Button50 Button51 - GroupBoxDivAnexos BitBtn59 BitBtn60", "Código",
         " dados do grupo ", "&Retornar", "&Salva",
         "ERRO FrCadastrosApl::EditaDados_OpDivAnexos: valor do parâmetro operação (",
         "ERRO ROTINA TFrCadastrosApl::BitBtn59Click: conteúdo da variável da operação inválida: (",
         "ERRO ROTINA TFrCadastrosApl::BitBtn59Click: ", Divisorias},
        {&T::PaginaDocExigGrupos, &T::DBGrid51, em(exigidos, "TabSheet12_1"), "GRUPOS DE DOCUMENTOS EXIGIDOS",
         AA0100_DOC_EXIG_GR, {Col("DESCRICAO", "DESCRIÇÃO:"), Col("OBSERVACOES", "OBSERVAÇÕES:"), controle}, Forma::C,
         true, &DocExigGrupos, &Tdmarquivosapl::MotivoNaoExcluirDocExigGr, 700,
         "DBGrid51 BitBtnRetDocExig Button156 Button157 Button158 Button162 GroupBoxDocExigGr BitBtn126 BitBtn127",
         "CÓDIGO:", " EDITA DADOS ", "&Retorna", "&Ok",
         "ERRO void __fastcall TFrCadastrosApl::EditaDados_OpDocExigGr( void ): valor do parâmetro operação (",
         "ERRO ROTINA FrCadastrosApl::BitBtn126Click: conteúdo da variável da operação inválida: (",
         "ERRO ROTINA FrCadastrosApl::BitBtn126: ", DocExigGr},
        {&T::PaginaDocExigItens, &T::DBGrid52, em(exigidos, "TabSheet12_2"), "ÍTENS DE GRUPOS DE DOCUMENTOS EXIGIDOS",
         AA0101_DOC_EXIG_IT,
         {SoMostra(Col("CODIGO_GR", "CÓDIGO GRUPO:", Literal::Inteiro)), Col("DESCRICAO", "DESCRIÇÃO:"), controle},
         Forma::C, false, &DocExigItens, nullptr, 700, "DBGrid52 BitBtnRetDocExigIt - - - - - - -", "CÓDIGO:",
         " EDITA DADOS ", "&Retorna", "&Ok", "", kErroOpIntima, kPrefixoIntima, DocExigIt},
        {&T::PaginaCadSocios, &T::DBGrid54, {QStringLiteral("TabSheet13")}, "CADASTRO DE SÓCIOS", AA0110_CAD_SOCIOS,
         {Col("NOME", "NOME:"), Col("TIPO", "TIPO DE SÓCIO:", Literal::Caractere), controle}, Forma::C, true,
         &CadSocios, &Tdmarquivosapl::MotivoNaoExcluirCadSocio, 500,
         "DBGrid54 BitBtnRetSocios Button165 Button166 Button167 Button168 GroupBoxSocios BitBtn132 BitBtn133",
         "CPF/CNPJ:", " EDITA DADOS ", "&Retorna", "&Ok",
         "ERRO void __fastcall TFrCadastrosApl::EditaDados_OpCadSocios( void ): valor do parâmetro operação (",
         "ERRO ROTINA FrCadastrosApl::BitBtn132Click: conteúdo da variável da operação inválida: (",
         "ERRO ROTINA FrCadastrosApl::BitBtn132: ", Socios},
        {&T::PaginaNcmsAntecipar, &T::DBGrid50, {QStringLiteral("TabSheet5")}, "CADASTRO DE NCM´s DA ANTECIPAÇÃO",
         AA0380_NCMS_ANTECIPA,
         {Col("NCM_ANTECIPAR", "NCM_ANTECIPAR:"), Col("ITEM_ANEXO1", "ITEM_ANEXO1"),
          Col("EXCETO", "EXCETO (S/N)?:", Literal::Caractere), Col("INICIO_VIGENCIA", "INICIO_VIGENCIA", Literal::Data),
          Col("FIM_VIGENCIA", "FIM_VIGENCIA", Literal::Data), NaoGrava(Col("CONTROLE", "CONTROLE:", Literal::Inteiro))},
         Forma::C, true, &NcmsAntecipar, &Tdmarquivosapl::MotivoNaoExcluirNcmAntecipa, 300,
         "DBGrid50 BitBtn120 Button138 Button139 Button140 Button141 GroupBoxNcmAntecipa BitBtn121 BitBtn122 Edit166 "
         "Edit167 Edit168 Edit169 Edit170 Edit171 Edit172",
         "CODIGO:", " EDITA DADOS ", "&Retornar", "&Salva",
         "ERRO void __fastcall TFrCadastrosApl::EditaDados_OpNcmAntecipa( void ): valor do parâmetro operação (",
         "ERRO ROTINA FrCadastrosApl::BitBtn121Click: conteúdo da variável da operação inválida: (",
         "ERRO ROTINA FrCadastrosApl::BitBtn121: ", Ncms},
    };
}

// A button runs the window's handler instead of the page's own action.
void Religa(QPushButton* botao, CadastroPagina* pagina, TFrCadastrosApl* w, void (TFrCadastrosApl::*acao)()) {
    // Without this disconnect the page's own action would run on the same click as the window's
    // handler. A null slot removes all connections from this button's clicked signal to the page,
    // so Religa has to run after the pages are installed.
    QObject::disconnect(botao, &QPushButton::clicked, pagina, nullptr);
    // The window is the context object, so Qt drops the connection when the window is destroyed.
    // The handler may throw ErroCadastro, and an exception must not travel through Qt's signal
    // delivery; ExecutaTratando stands in between.
    QObject::connect(botao, &QPushButton::clicked, w,
                     [w, acao] { registros::ExecutaTratando([w, acao] { (w->*acao)(); }); });
}

// "Altera" and "Exclui" of an intimation-document level: an empty level and
// a row without a key each have their own message.
void OperacaoNivel(CadastroPagina* p, int op) {
    // The tests go from the outside in: no query, closed query, no rows, cursor past the end. The
    // field of the next test can be read once all four have passed.
    const fb::Query* q = p->Dados();
    if (!q || !q->Active() || q->IsEmpty() || q->Eof()) {
        ui::dialogs().Message(QStringLiteral("tabela vazia"));
        return;
    }
    if (q->FieldByName(QStringLiteral("CODIGO")).IsNull()) {
        ui::dialogs().Message(QStringLiteral("nenhum registro selecionado"));
        return;
    }
    // Callers pass 2 to alter and 3 to delete. Adding does not come through here, because a new
    // record is legitimate on an empty level.
    p->Operacao(op);
}

// Keeps the digits in their order and drops the rest: "12.345-6" becomes "123456", and a text
// without digits becomes empty.
QString SoDigitos(const QString& t) {
    QString r;
    for (const QChar c : t)
        if (c.isDigit()) r += c;
    return r;
}

// A typed text as a bound value: NULL when blank, else the text as it came.
fb::Value Texto(const QString& t) {
    // Trim serves the blank test alone. "   " is bound as NULL, while " AB " is bound with both
    // its spaces.
    return Rotinasgerais::Trim(t).isEmpty() ? fb::Value() : fb::Value(fb::Value::Storage(t));
}
// qint64 and int64_t can be two distinct types of the same size, long long and long, depending on
// the platform. The cast hands Storage exactly int64_t, so the choice of its integer form does not
// vary.
fb::Value Inteiro(qint64 v) { return fb::Value(fb::Value::Storage(int64_t(v))); }
// An invalid QDate stands for an empty date, which is how the optional end of validity in the NCM
// file reaches the table as NULL.
fb::Value Data(const QDate& d) { return d.isValid() ? fb::Value(fb::Value::Storage(d)) : fb::Value(); }

// A refusal of an import line: nothing has been written.
[[noreturn]] void RecusaLinha(int linha, const QString& motivo) {
    throw ErroCadastro(QStringLiteral("linha ") + QString::number(linha) + QStringLiteral(": ") + motivo +
                       QStringLiteral("; nada foi gravado"));
}

// A text of an import line longer than its column.
void ConfereLargura(const fb::BoundCommand& c, int parametro, int linha, const QString& coluna, const QString& texto) {
    // parametro counts from zero in the order of the VALUES list, so with CODIGO at 0 the first
    // text column is 1. A width of zero or less means no limit is known and the text passes. With
    // a width of 20, a text of 20 characters passes and one of 21 refuses the whole import; blanks
    // at the ends count.
    const int largura = c.TextWidth(parametro);
    if (largura > 0 && texto.size() > largura)
        RecusaLinha(linha, coluna + QStringLiteral(" com ") + QString::number(texto.size()) +
                               QStringLiteral(" caracteres, mais que os ") + QString::number(largura) +
                               QStringLiteral(" da coluna"));
}

// The dividers' file as the export writes it: a heading line, then
// CODIGO;TITULO;DESCRICAO;TIPO_PAGINA;CONTROLE, a text holding ";" between
// quotes; the file's key and control are not read.
const text::LeiauteRegistros& LeiauteDivisorias() {
    // Built once, on the first call, and shared afterwards. A local static is needed because
    // kImportacoes asks for the layout while the globals of this unit are still being initialised,
    // and a plain global would depend on its place in the file.
    static const text::LeiauteRegistros leiaute = [] {
        text::LeiauteRegistros l;
        l.aspas = true;
        l.cabecalho = 1;
        l.camposAMais = true;
        // The order of this list fixes the numbers used to read a record: Texto(1) is TITULO,
        // Texto(2) DESCRICAO and Texto(3) TIPO_PAGINA. A field put in between shifts them in
        // Button153Click and in the registration below. The list of words for TIPO_PAGINA lets "1"
        // and "2" through, the same pair that BitBtn59Click accepts.
        l.campos = {text::CampoTexto(QStringLiteral("CODIGO"), 0, true), text::CampoTexto(QStringLiteral("TITULO"), 200),
                    text::CampoTexto(QStringLiteral("DESCRICAO"), 200),
                    text::CampoPalavra(QStringLiteral("TIPO_PAGINA"), {QStringLiteral("1"), QStringLiteral("2")}),
                    text::CampoTexto(QStringLiteral("CONTROLE"), 0, true)};
        return l;
    }();
    return leiaute;
}

// The NCMs' file: CODIGO;NCM_ANTECIPAR;ITEM_ANEXO1;EXCETO;INICIO_VIGENCIA;
// FIM_VIGENCIA;CONTROLE, a value holding ";" or a quote between quotes (as
// the export writes it); the key and control not read. The NCM, a code or
// its leading digits, is kept as typed, points and all.
const text::LeiauteRegistros& LeiauteNcms() {
    static const text::LeiauteRegistros leiaute = [] {
        // No heading count is set here, unlike in the dividers' layout: Button142Click writes data
        // from the first line on, so the first line of the file is already a record.
        text::LeiauteRegistros l;
        l.aspas = true;
        l.camposAMais = true;
        // Positions again matter to the readers: 1 is the NCM, 2 the annex item, 3 EXCETO, 4 and 5
        // the dates. The trailing true marks a field that may be empty, so the start date is
        // required and the end date is not.
        l.campos = {text::CampoTexto(QStringLiteral("CODIGO"), 0, true), text::CampoCodigoComoEscrito(QStringLiteral("NCM_ANTECIPAR"), 20),
                    text::CampoTexto(QStringLiteral("ITEM_ANEXO1"), 20, true), text::CampoTexto(QStringLiteral("EXCETO"), 1, true),
                    text::CampoDataLivre(QStringLiteral("INICIO_VIGENCIA")),
                    text::CampoDataLivre(QStringLiteral("FIM_VIGENCIA"), true),
                    text::CampoTexto(QStringLiteral("CONTROLE"), 0, true)};
        return l;
    }();
    return leiaute;
}

// Reads the file by its layout; any refused line refuses it, every such
// line named. aviso gets what the reading found, for the closing words.
QList<text::Registro> LeRegistrosImporta(const QString& arquivo, const text::LeiauteRegistros& leiaute, QString& aviso) {
    // Order of the outcomes: a file that does not open throws, then any refused line throws with
    // the summary of them all, and only a wholly accepted file returns records. Both import
    // buttons call this before they touch the database, which is what makes "nada foi gravado"
    // true. aviso is assigned on success alone.
    text::RegistrosLidos lido;
    if (!text::LeArquivoRegistros(arquivo, leiaute, lido))
        throw ErroCadastro(QStringLiteral("arquivo ") + arquivo + QStringLiteral(" não pode ser aberto"));
    if (!lido.Recusas.isEmpty())
        throw ErroCadastro(text::ResumoRecusas(lido.Recusas) + QStringLiteral("; nada foi gravado"));
    aviso = lido.Avisos.join(QLatin1Char('\n'));
    return lido.Registros;
}

// Both imports in the list of imports of delimited files, each running the
// reading its button runs.
void RegistraImportacaoDe(const char* nome, const text::LeiauteRegistros& leiaute, const QByteArray& cabecalho,
                       const QByteArray& linhaBoa, const QString& gravadoBom,
                       std::function<QString(const text::Registro&)> gravado) {
    // linhaBoa is a sample line and gravadoBom the text that gravado must make of it. The import
    // stored here reads and checks a file but writes nothing to the database. Its inner function
    // captures the layout and gravado by value, because it runs after this function has returned
    // and its reference parameters are gone.
    text::RegistraImportacao({
        .nome = QString::fromUtf8(nome),
        .leiaute = leiaute,
        .cabecalho = cabecalho,
        .linhaBoa = linhaBoa,
        .gravadoBom = gravadoBom,
        .importa = text::ImportaRecusando<ErroCadastro>(
            [leiaute, gravado](const QString& arquivo, text::ResultadoImportacao& r) {
                QString aviso;
                const QList<text::Registro> registros = LeRegistrosImporta(arquivo, leiaute, aviso);
                // A file that yields no record counts as not accepted, even when no line of it was
                // refused.
                r.aceito = !registros.isEmpty();
                r.mensagem = QString::number(registros.size()) + QStringLiteral(" registros importados") +
                             (aviso.isEmpty() ? QString() : QLatin1Char('\n') + aviso);
                for (const text::Registro& l : registros) r.gravados << gravado(l);
            }),
    });
}

// The constant exists for its initialiser, which runs the two registrations while the program
// starts, with no call from the window. Names defined further down in this unit, such as
// kFiltroTxt, are not yet initialised at that point and must not be used in it.
const bool kImportacoes = [] {
    // The sample is in single-byte text, where \xED is "í". The literal is split after it because
    // "d" and "a" are hexadecimal digits and would be taken into the escape. Key 7 and the empty
    // control do not appear in the expected text: fields 1 to 3 give "ANEXO V|Livros de saída|2".
    RegistraImportacaoDe("divisórias dos anexos: importa TXT", LeiauteDivisorias(),
                         "CODIGO;TITULO;DESCRICAO;TIPO_PAGINA;CONTROLE\r\n", "7;ANEXO V;Livros de sa\xED" "da;2;",
                         QStringLiteral("ANEXO V|Livros de saída|2"), [](const text::Registro& r) {
                             return r.Texto(1) + QLatin1Char('|') + r.Texto(2) + QLatin1Char('|') + r.Texto(3).trimmed();
                         });
    // The heading is empty because this layout has none. \xC1 is "Á" and needs no split, since "G"
    // is not a hexadecimal digit. The dates come back in ISO form: 15/01/2020 is expected as
    // 2020-01-15.
    RegistraImportacaoDe("NCMs a antecipar: importa TXT", LeiauteNcms(), QByteArray(),
                         "1;8471;10.1 \xC1GUA;N;15/01/2020;31/12/2021;7",
                         QStringLiteral("8471|10.1 ÁGUA|N|2020-01-15|2021-12-31"), [](const text::Registro& r) {
                             return r.Texto(1) + QLatin1Char('|') + r.Texto(2) + QLatin1Char('|') + r.Texto(3).trimmed() +
                                    QLatin1Char('|') + r.Data(4).toString(Qt::ISODate) + QLatin1Char('|') +
                                    r.Data(5).toString(Qt::ISODate);
                         });
    return true;
}();

const QString kFiltroTxt = QStringLiteral("arquivos TXT (*.txt);;todos os arquivos (*.*)");
const QString kArquivoDivisorias = QStringLiteral("CadDivisoriasAnexos.txt");
const QString kArquivoNcms = QStringLiteral("NCM_ANTECIPAR.txt");

}  // namespace

// ================================================================ building

void TFrCadastrosApl::MontaPaginasDocumentos() {
    using T = TFrCadastrosApl;
    // Has to come first: the page pointers used from here on are filled by this call.
    cadastrosapl::InstalaPaginas(*this, Paginas());
    // These links form the chain item, subgroup, group. The parent column and header set by
    // SubGrupo, Item and DocExigIt refer to the page given here.
    PaginaIntimaDocSubGrupo->Pai = PaginaIntimaDocGrupo;
    PaginaIntimaDocItem->Pai = PaginaIntimaDocSubGrupo;
    PaginaDocExigItens->Pai = PaginaDocExigGrupos;

    // Intimation documents: a double-click goes one level down (on an item
    // it confirms the window), "&Retorna" one level up.
    struct Nivel {
        // Inside this function the type hides the free function of the same name, which is not
        // needed here.
        CadastroPagina* pagina;
        void (TFrCadastrosApl::*altera)();
        void (TFrCadastrosApl::*exclui)();
        void (TFrCadastrosApl::*retorna)();
        void (TFrCadastrosApl::*duploClique)();
    };
    const Nivel niveis[] = {
        {PaginaIntimaDocGrupo, &T::Button37Click, &T::Button38Click, &T::BitBtn21Click, &T::DBGrid15DblClick},
        {PaginaIntimaDocSubGrupo, &T::Button40Click, &T::Button41Click, &T::BitBtn22Click, &T::DBGrid16DblClick},
        {PaginaIntimaDocItem, &T::Button43Click, &T::Button44Click, &T::BitBtn23Click, &T::DBGrid17DblClick},
    };
    for (const Nivel& n : niveis) {
        // Altera and Exclui are taken over so that the click passes through OperacaoNivel with its
        // two messages. Adding, saving and cancelling stay with the page's own actions.
        Religa(n.pagina->BotaoAltera, n.pagina, this, n.altera);
        Religa(n.pagina->BotaoExclui, n.pagina, this, n.exclui);
        // Both signals already have a receiver in this window from the installation; it is removed
        // so that a return or a double-click leads to one action and not two.
        disconnect(n.pagina, &CadastroPagina::retorna, this, nullptr);
        disconnect(n.pagina, &CadastroPagina::escolhe, this, nullptr);
        // Copied out of the table because niveis is local: the lambdas outlive it and must hold
        // the member pointer itself, not a reference to the loop's row.
        const auto retorna = n.retorna;
        const auto duplo = n.duploClique;
        connect(n.pagina, &CadastroPagina::retorna, this,
                [this, retorna] { registros::ExecutaTratando([this, retorna] { (this->*retorna)(); }); });
        connect(n.pagina, &CadastroPagina::escolhe, this,
                [this, duplo] { registros::ExecutaTratando([this, duplo] { (this->*duplo)(); }); });
    }
    {
        // The item level also shows the group its subgroup belongs to.
        CadastroPagina* p = PaginaIntimaDocItem;
        auto* linha = new QHBoxLayout;
        // The edits have the page as parent and are destroyed with it. They belong to no column of
        // the definition; DBGrid16DblClick fills them before the item level opens. Read-only and
        // without focus, they stay out of the tab order.
        EditIntimaGrupoCodigo = new QLineEdit(p);
        EditIntimaGrupoCodigo->setObjectName(QStringLiteral("EditIntimaGrupoCODIGO"));
        EditIntimaGrupoDescricao = new QLineEdit(p);
        EditIntimaGrupoDescricao->setObjectName(QStringLiteral("EditIntimaGrupoDESCRICAO"));
        linha->addWidget(new QLabel(QStringLiteral("GRUPO:"), p));
        for (QLineEdit* e : {EditIntimaGrupoCodigo, EditIntimaGrupoDescricao}) {
            e->setReadOnly(true);
            e->setFocusPolicy(Qt::NoFocus);
            linha->addWidget(e);
        }
        // Position 1 puts the line second from the top of the page. The page's outer layout has to
        // be a QVBoxLayout, since the result of the cast is used directly.
        qobject_cast<QVBoxLayout*>(p->layout())->insertLayout(1, linha);
    }

    // Dividers: the orientation is checked before the save, and the
    // orientation edit carries its hint.
    Religa(PaginaDivAnexos->BotaoOk, PaginaDivAnexos, this, &T::BitBtn59Click);
    PaginaDivAnexos->AreaExtra->addWidget(new QLabel(QStringLiteral("1) Horizontal     2)vertical"), PaginaDivAnexos));
    // A click on a column title reopens the list ordered by that column, see DBGrid23TitleClick.
    connect(DBGrid23, &ui::DBGrid::titleClicked, this,
            [this](int c) { registros::ExecutaTratando([this, c] { DBGrid23TitleClick(c); }); });

    // Required documents: a double-click on a group lists its items; the
    // items are listed only.
    disconnect(PaginaDocExigGrupos, &CadastroPagina::escolhe, this, nullptr);
    connect(PaginaDocExigGrupos, &CadastroPagina::escolhe, this,
            [this] { registros::ExecutaTratando([this] { DBGrid51DblClick(); }); });
    // Nothing is connected to escolhe again, so a double-click on an item has no effect in this
    // window. retorna is disconnected and then replaced, so that the return leads to the group
    // page.
    disconnect(PaginaDocExigItens, &CadastroPagina::escolhe, this, nullptr);
    disconnect(PaginaDocExigItens, &CadastroPagina::retorna, this, nullptr);
    connect(PaginaDocExigItens, &CadastroPagina::retorna, this, [this] { RetornaDocExigItens(); });
    for (QPushButton* b : {PaginaDocExigItens->BotaoAdiciona, PaginaDocExigItens->BotaoAltera,
                           PaginaDocExigItens->BotaoExclui})
        b->setVisible(false);

    // Partners: the type is checked and the typed number kept as its digits;
    // a new partner is a natural person unless the user says otherwise.
    Religa(PaginaCadSocios->BotaoOk, PaginaCadSocios, this, &T::BitBtn132Click);
    PaginaCadSocios->AreaExtra->addWidget(
        new QLabel(QStringLiteral("( F - Pessoa Física / J - Pessoa Jurídica  )"), PaginaCadSocios));
    // Called after the panel has been filled, so the preset is not overwritten. It is limited to
    // operation 1: in an alteration the box must keep the type read from the row.
    PaginaCadSocios->DepoisDePreencher = [this](int op) {
        if (op == 1) PaginaCadSocios->Edit(QStringLiteral("TIPO"))->setText(QStringLiteral("F"));
    };

    // NCMs to anticipate: the consistency check; the grid's double-click
    // does nothing.
    PaginaNcmsAntecipar->Consistencia = [this] { return ConsisteNcmAntecipa(); };
    disconnect(PaginaNcmsAntecipar, &CadastroPagina::escolhe, this, nullptr);

    struct Extra {
        CadastroPagina* pagina;
        const char* nome;
        const char* rotulo;
        void (TFrCadastrosApl::*acao)();
    };
    // The member pointers let one loop build and connect the buttons. The object names match the
    // handlers, as with the buttons in the page table.
    const Extra extras[] = {
        {PaginaDivAnexos, "Button152", "Exporta TXT", &T::Button152Click},
        {PaginaDivAnexos, "Button153", "Importa TXT", &T::Button153Click},
        {PaginaDivAnexos, "Button154", "Duplica Registro", &T::Button154Click},
        {PaginaNcmsAntecipar, "Button142", "Exporta TXT", &T::Button142Click},
        {PaginaNcmsAntecipar, "Button143", "IMPORTA TXT", &T::Button143Click},
    };
    for (const Extra& e : extras) {
        auto* b = new QPushButton(QString::fromUtf8(e.rotulo), e.pagina);
        b->setObjectName(QString::fromLatin1(e.nome));
        // In a dialog a push button becomes auto-default on its own, and Enter could then trigger
        // an export or an import. This turns that off.
        b->setAutoDefault(false);
        // Each button goes just before the bar's last item, which keeps its place at the end. With
        // 6 items the first goes to index 5, the next, with 7, to index 6, so the buttons stand in
        // the order of the table.
        e.pagina->BarraBotoes->insertWidget(e.pagina->BarraBotoes->count() - 1, b);
        auto acao = e.acao;
        connect(b, &QPushButton::clicked, this,
                [this, acao] { registros::ExecutaTratando([this, acao] { (this->*acao)(); }); });
    }
}

// ======================================================= page preparations

void TFrCadastrosApl::PreparaTelaIntimaDocGrupo(const QString& ordem) { PaginaIntimaDocGrupo->PreparaTela(ordem); }
// The group page must still hold its data at this point, as IntimaSubGrupos takes the key from its
// current row. For that reason going down a level does not release the level above.
void TFrCadastrosApl::PreparaTelaIntimaDocSubGrupo(const QString& ordem) {
    PaginaIntimaDocSubGrupo->PreparaTela(ordem);
}
void TFrCadastrosApl::PreparaTelaIntimaDocItem(const QString& ordem) { PaginaIntimaDocItem->PreparaTela(ordem); }
void TFrCadastrosApl::PreparaTelaDivAnexos(const QString& ordem) { PaginaDivAnexos->PreparaTela(ordem); }
void TFrCadastrosApl::RecarregaTelaDivAnexos(const QString& ordem) { PaginaDivAnexos->AtualizaTela(ordem); }
void TFrCadastrosApl::PreparaTelaDocExigGrupos(const QString& ordem) { PaginaDocExigGrupos->PreparaTela(ordem); }
void TFrCadastrosApl::PreparaTelaDocExigItens(const QString& ordem) { PaginaDocExigItens->PreparaTela(ordem); }
void TFrCadastrosApl::PreparaTelaCadSocios(const QString& ordem) { PaginaCadSocios->PreparaTela(ordem); }
void TFrCadastrosApl::PreparaTelaNcmsAntecipar(const QString& ordem) { PaginaNcmsAntecipar->PreparaTela(ordem); }

void TFrCadastrosApl::EditaDados_OpDocExigGr() { PaginaDocExigGrupos->EditaDados(); }
void TFrCadastrosApl::EditaDados_OpCadSocios() { PaginaCadSocios->EditaDados(); }
void TFrCadastrosApl::EditaDados_OpNcmAntecipa() { PaginaNcmsAntecipar->EditaDados(); }
// Every entry passes; the panel's own checks name a box that does not read.
bool TFrCadastrosApl::ConsisteNcmAntecipa() { return true; }

// ================================================= intimation documents

void TFrCadastrosApl::Button36Click() { PaginaIntimaDocGrupo->Operacao(1); }
void TFrCadastrosApl::Button37Click() { OperacaoNivel(PaginaIntimaDocGrupo, 2); }
void TFrCadastrosApl::Button38Click() { OperacaoNivel(PaginaIntimaDocGrupo, 3); }
void TFrCadastrosApl::Button39Click() { PaginaIntimaDocSubGrupo->Operacao(1); }
void TFrCadastrosApl::Button40Click() { OperacaoNivel(PaginaIntimaDocSubGrupo, 2); }
void TFrCadastrosApl::Button41Click() { OperacaoNivel(PaginaIntimaDocSubGrupo, 3); }
void TFrCadastrosApl::Button42Click() { PaginaIntimaDocItem->Operacao(1); }
void TFrCadastrosApl::Button43Click() { OperacaoNivel(PaginaIntimaDocItem, 2); }
void TFrCadastrosApl::Button44Click() { OperacaoNivel(PaginaIntimaDocItem, 3); }
void TFrCadastrosApl::BitBtn15Click() { PaginaIntimaDocGrupo->Salva(); }
void TFrCadastrosApl::BitBtn17Click() { PaginaIntimaDocSubGrupo->Salva(); }
void TFrCadastrosApl::BitBtn19Click() { PaginaIntimaDocItem->Salva(); }
void TFrCadastrosApl::BitBtn16Click() { PaginaIntimaDocGrupo->Desiste(); }
void TFrCadastrosApl::BitBtn18Click() { PaginaIntimaDocSubGrupo->Desiste(); }
void TFrCadastrosApl::BitBtn20Click() { PaginaIntimaDocItem->Desiste(); }

// Leaves the window from the top level, where there is no page to go back to. In this window
// done(2) goes with a return button and done(1) with a double-click that takes the current row, so
// callers can tell the two apart by the result.
void TFrCadastrosApl::BitBtn21Click() {
    PaginaIntimaDocGrupo->Libera();
    done(2);
}
void TFrCadastrosApl::BitBtn22Click() {
    // The subgroup data is released before the group page is shown. The group page was not
    // released on the way down, so showing it is enough and it is not prepared again.
    PaginaIntimaDocSubGrupo->Libera();
    PaginaIntimaDocGrupo->AtivaPagina();
}
void TFrCadastrosApl::BitBtn23Click() {
    PaginaIntimaDocItem->Libera();
    PaginaIntimaDocSubGrupo->AtivaPagina();
}

void TFrCadastrosApl::DBGrid15DblClick() { PreparaTelaIntimaDocSubGrupo(QString()); }

void TFrCadastrosApl::DBGrid16DblClick() {
    // The item page's parent is the subgroup, so its header does not show the group; the values
    // are read straight from the group page, two levels up. With no open group row both boxes are
    // cleared, so nothing stays from an earlier visit.
    const fb::Query* g = PaginaIntimaDocGrupo->Dados();
    const bool comGrupo = g && g->Active() && !g->IsEmpty();
    EditIntimaGrupoCodigo->setText(comGrupo ? g->FieldByName(QStringLiteral("CODIGO")).AsString() : QString());
    EditIntimaGrupoDescricao->setText(comGrupo ? g->FieldByName(QStringLiteral("DESCRICAO")).AsString() : QString());
    PreparaTelaIntimaDocItem(QString());
}

void TFrCadastrosApl::DBGrid17DblClick() { done(1); }

// ======================================================== annex dividers

void TFrCadastrosApl::Button49Click() { PaginaDivAnexos->Operacao(1); }
void TFrCadastrosApl::Button50Click() { PaginaDivAnexos->Operacao(2); }
void TFrCadastrosApl::Button51Click() { PaginaDivAnexos->Operacao(3); }
void TFrCadastrosApl::BitBtn60Click() { PaginaDivAnexos->Desiste(); }
void TFrCadastrosApl::BitBtn58Click() { done(2); }
void TFrCadastrosApl::DBGrid23DblClick() { done(1); }

void TFrCadastrosApl::BitBtn59Click() {
    // Every operation, a deletion too, needs an orientation of 1 or 2.
    const QString orientacao = PaginaDivAnexos->Edit(QStringLiteral("TIPO_PAGINA"))->text();
    // The comparison is exact: "1" passes, while an empty box, "3" or "1 " brings the message and
    // leaves the panel open with nothing saved.
    if (orientacao != QLatin1String("1") && orientacao != QLatin1String("2")) {
        ui::dialogs().Message(QStringLiteral("Digite \"1\" ou \"2\" no campo Orientação da Página"));
        return;
    }
    PaginaDivAnexos->Salva();
}

void TFrCadastrosApl::DBGrid23TitleClick(int coluna) { PreparaTelaDivAnexos(DBGrid23->Column(coluna).FieldName()); }

void TFrCadastrosApl::Button152Click() {
    const QString arquivo = ui::dialogs().SaveFile(QStringLiteral("Exporta TXT"), Rotinasgerais::PastaExportaTxt(),
                                                   kArquivoDivisorias, kFiltroTxt);
    // An empty name means the user closed the dialog without choosing, and that is not an error.
    // The import offers the same file name and folder, so a file exported with the defaults is the
    // one it proposes.
    if (arquivo.isEmpty()) return;
    fb::Query* q = PaginaDivAnexos->Dados();
    // The list is checked before the export is called, so no file is created for a closed list.
    if (!q || !q->Active()) throw ErroCadastro(QStringLiteral("a lista de divisórias não está aberta"));
    Rotinasgerais::ExportaCsvSemAspas(arquivo, *q, false);
}

void TFrCadastrosApl::Button153Click() {
    const QString arquivo = ui::dialogs().OpenFile(kArquivoDivisorias, Rotinasgerais::PastaExportaTxt(), kFiltroTxt);
    if (arquivo.isEmpty()) return;
    // Every line is read and checked before anything is written; then all
    // go in one unit, so a bad line leaves the register as it was. The
    // first line is the header; a quoted field may hold ";" and quotes, and
    // an unquoted line (the older layout) reads as well.
    QString aviso;
    // linha keeps the number of the line in the file, because the width check runs after the
    // reading is over and still has to name the line. chave stays 0 until the whole file has
    // passed.
    struct Divisoria {
        int linha;
        QString titulo, descricao;
        int tipo;
        int chave = 0;
    };
    QList<Divisoria> divisorias;
    // aviso is filled by the call itself, before the first turn of the loop. The conversion to int
    // has no failure branch because the layout accepts no word but 1 or 2 in this field.
    for (const text::Registro& r : LeRegistrosImporta(arquivo, LeiauteDivisorias(), aviso))
        divisorias << Divisoria{r.Linha(), r.Texto(1), r.Texto(2), r.Texto(3).trimmed().toInt()};

    // The connection and the transaction are tested before they are dereferenced. The statement is
    // built here, ahead of the writing, because ConfereLargura takes the column widths from it.
    Tdmarquivosapl& dm = ModuloAplicacao();
    if (!dm.db() || !dm.tr()) throw ErroCadastro(QStringLiteral("banco de dados da aplicação não está aberto"));
    dm.tr()->EnsureStarted();
    fb::BoundCommand insere(*dm.db(), *dm.tr(),
                            QStringLiteral("INSERT INTO ") + Geralbrevanton::AA_021DIV_ANEXOS +
                                QStringLiteral(" (CODIGO, TITULO, DESCRICAO, TIPO_PAGINA) VALUES (?, ?, ?, ?)"));
    // The layout has already limited these texts to 200 characters; this second check uses the
    // width the table really has. It is a loop of its own so that a line too long at the end of
    // the file stops the import before any key is taken or row inserted.
    for (const Divisoria& d : std::as_const(divisorias)) {
        ConfereLargura(insere, 1, d.linha, QStringLiteral("TITULO"), d.titulo);
        ConfereLargura(insere, 2, d.linha, QStringLiteral("DESCRICAO"), d.descricao);
    }
    // Keys are taken after the checks, so a refused file uses up no numbers, and before the unit,
    // so the unit holds nothing but the inserts. This relies on ProximoCodigo giving a new number
    // at each call although no row has been inserted in between.
    for (Divisoria& d : divisorias) d.chave = dm.ProximoCodigo(Geralbrevanton::AA_021DIV_ANEXOS);
    // The rows go in as one unit that waits within a bound beside another
    // program's open write; the waiting window's "Cancela" leaves the
    // register as it was.
    dm.UnidadeComEspera(QStringLiteral("arquivo ") + arquivo + QStringLiteral(" não importado"), [&] {
        for (const Divisoria& d : std::as_const(divisorias))
            insere.Execute({Inteiro(d.chave), Texto(d.titulo),
                            Texto(d.descricao), Inteiro(d.tipo)});
    });
    // Done after the unit has ended, so the list is read again with the new rows in it.
    PreparaTelaDivAnexos(QString());
    QString fim = QString::number(divisorias.size()) + QStringLiteral(" registros importados de ") + arquivo;
    if (!aviso.isEmpty()) fim += QLatin1Char('\n') + aviso;
    ui::dialogs().Message(fim);
}

void TFrCadastrosApl::Button154Click() {
    CadastroPagina* p = PaginaDivAnexos;
    // An empty key covers both a list without rows and a row without a key. The test comes first
    // because Dados() is dereferenced right below it.
    if (p->ChaveAtual().isEmpty()) {
        ui::dialogs().Message(QStringLiteral("tabela vazia ou nenhum registro selecionado"));
        return;
    }
    const fb::Query& q = *p->Dados();
    const auto campo = [&q](const char* c) { return q.FieldByName(QLatin1String(c)).AsString(); };
    // The values are copied into texts now, while the row is current; the question and the reload
    // that follow do not depend on the cursor any more.
    const QString titulo = campo("TITULO"), descricao = campo("DESCRICAO");
    const QString tipo = campo("TIPO_PAGINA"), controle = campo("CONTROLE");
    if (!Rotinasgerais::Pergunta(QStringLiteral("REPETE ") + titulo + QStringLiteral(" - ") + descricao)) return;
    Tdmarquivosapl& dm = ModuloAplicacao();
    const int codigo = dm.ProximoCodigo(Geralbrevanton::AA_021DIV_ANEXOS);
    // ListaComando belongs to the window and is shared by its operations, so it has to be emptied
    // or the lines of an earlier statement would stand before this one.
    ListaComando.clear();
    // The statement is put together as text, so each value goes through the function that writes
    // it as a Firebird literal. The commas are part of the pieces: a new code of 8 gives the line
    // "8,", and the last value, CONTROLE, has none. Unlike the import, the copy takes over the
    // CONTROLE of the original row.
    ListaComando << QStringLiteral("INSERT INTO ") + Geralbrevanton::AA_021DIV_ANEXOS
                 << QStringLiteral("( CODIGO, TITULO, DESCRICAO, TIPO_PAGINA, CONTROLE )") << QStringLiteral("VALUES (")
                 << QString::number(codigo) + QLatin1Char(',') << Rotinasgerais::TrataStringFirebird(titulo) + QLatin1Char(',')
                 << Rotinasgerais::TrataStringFirebird(descricao) + QLatin1Char(',')
                 << Rotinasgerais::TrataNumeroFirebird(tipo) + QLatin1Char(',')
                 << Rotinasgerais::TrataNumeroFirebird(controle) << QStringLiteral(")");
    dm.EnviaComandoDb(ListaComando);
    PreparaTelaDivAnexos(QString());
    ui::dialogs().Message(QStringLiteral("REGISTRO DUPLICADO"));
}

// ================================================== required documents

void TFrCadastrosApl::Button156Click() { PaginaDocExigGrupos->Operacao(1); }
void TFrCadastrosApl::Button157Click() { PaginaDocExigGrupos->Operacao(2); }
void TFrCadastrosApl::Button158Click() { PaginaDocExigGrupos->Operacao(3); }
// Operation 4 belongs to the pages whose name list has a button in the sixth place: the groups of
// required documents, the partners and the NCMs.
void TFrCadastrosApl::Button162Click() { PaginaDocExigGrupos->Operacao(4); }
void TFrCadastrosApl::BitBtn126Click() { PaginaDocExigGrupos->Salva(); }
void TFrCadastrosApl::BitBtn127Click() { PaginaDocExigGrupos->Desiste(); }
void TFrCadastrosApl::DBGrid51DblClick() { PreparaTelaDocExigItens(QString()); }

void TFrCadastrosApl::RetornaDocExigItens() {
    // Same order as in the intimation levels: release the items, then show the groups, which kept
    // their data and their current row.
    PaginaDocExigItens->Libera();
    PaginaDocExigGrupos->AtivaPagina();
}

// ============================================================== partners

void TFrCadastrosApl::Button165Click() { PaginaCadSocios->Operacao(1); }
void TFrCadastrosApl::Button166Click() { PaginaCadSocios->Operacao(2); }
void TFrCadastrosApl::Button167Click() { PaginaCadSocios->Operacao(3); }
void TFrCadastrosApl::Button168Click() { PaginaCadSocios->Operacao(4); }
void TFrCadastrosApl::BitBtn133Click() { PaginaCadSocios->Desiste(); }
void TFrCadastrosApl::DBGrid54DblClick() { done(1); }

void TFrCadastrosApl::BitBtn132Click() {
    CadastroPagina* p = PaginaCadSocios;
    // The checks apply to adding and altering. Any other operation, a deletion among them, goes
    // straight to Salva without looking at the type.
    if (p->Op == 1 || p->Op == 2) {
        // A CPF or CNPJ is held as the number its digits form.
        if (p->Op == 1) p->EditChave->setText(text::TextoParaJanela(SoDigitos(p->EditChave->text())));
        // Capital letters are required: "f" is refused like any other text. The exception leaves
        // before Salva, so nothing is written, and it carries the page's own error prefix; Religa
        // has put ExecutaTratando around this handler to receive it.
        const QString tipo = p->Edit(QStringLiteral("TIPO"))->text();
        if (tipo != QLatin1String("F") && tipo != QLatin1String("J"))
            throw ErroCadastro(p->definicao().prefixoErroSalva +
                               QStringLiteral("Digite [F] ou [J] no campo TIPO DE SÓCIO"));
    }
    p->Salva();
}

// ==================================================== NCMs to anticipate

void TFrCadastrosApl::Button138Click() { PaginaNcmsAntecipar->Operacao(1); }
void TFrCadastrosApl::Button139Click() { PaginaNcmsAntecipar->Operacao(2); }
void TFrCadastrosApl::Button140Click() { PaginaNcmsAntecipar->Operacao(3); }
void TFrCadastrosApl::Button141Click() { PaginaNcmsAntecipar->Operacao(4); }
void TFrCadastrosApl::BitBtn121Click() { PaginaNcmsAntecipar->Salva(); }
void TFrCadastrosApl::BitBtn122Click() { PaginaNcmsAntecipar->Desiste(); }
void TFrCadastrosApl::BitBtn120Click() { done(2); }

void TFrCadastrosApl::Button142Click() {
    const QString arquivo = ui::dialogs().SaveFile(QStringLiteral("Exporta TXT"), Rotinasgerais::PastaExportaTxt(),
                                                   kArquivoNcms, kFiltroTxt);
    if (arquivo.isEmpty()) return;
    fb::Query* q = PaginaNcmsAntecipar->Dados();
    if (!q || !q->Active()) throw ErroCadastro(QStringLiteral("a lista de NCMs não está aberta"));
    // Every column in table order, dates as dd/mm/yyyy, NULL as nothing, a
    // value holding ";" or a quote between quotes.
    static const char* const colunas[] = {"CODIGO",          "NCM_ANTECIPAR", "ITEM_ANEXO1", "EXCETO",
                                          "INICIO_VIGENCIA", "FIM_VIGENCIA",  "CONTROLE"};
    // The export walks the same query the grid shows, so the current row is remembered here and
    // set again after the loop; otherwise the user would be left at the end of the list.
    const int linhaAtual = q->RecNo();
    // ListaAux is shared by the window, so lines from an earlier use have to go first.
    ListaAux.clear();
    for (q->First(); !q->Eof(); q->Next()) {
        QStringList valores;
        for (const char* c : colunas) {
            const fb::Field f = std::as_const(*q).FieldByName(QLatin1String(c));
            // NULL is tested before the type, so an open end date leaves an empty place and the
            // count of fields holds. A row with code 1, NCM 8471, item 10.1, EXCETO N, start
            // 15/01/2020, no end and control 7 becomes 1;8471;10.1;N;15/01/2020;;7, which the
            // import reads back.
            if (f.IsNull()) valores << QString();
            else if (QLatin1String(c).endsWith(QLatin1String("_VIGENCIA")))
                valores << f.AsDate().toString(QStringLiteral("dd/MM/yyyy"));
            else valores << Rotinasgerais::CampoCsvSemAspas(f.AsString(), QStringLiteral(";"));
        }
        ListaAux << valores.join(QLatin1Char(';'));
    }
    // A record number of 0 or an empty list gives no row to return to, and the cursor is left
    // alone.
    if (linhaAtual > 0 && !q->IsEmpty()) q->setRecNo(linhaAtual);
    // The lines are gathered first and written in one go, so an error while reading the rows
    // leaves the chosen file untouched.
    Rotinasgerais::GravaLinhasTexto(arquivo, ListaAux);
    ui::dialogs().Message(QStringLiteral("registros exportados"));
}

void TFrCadastrosApl::Button143Click() {
    const QString arquivo = ui::dialogs().OpenFile(kArquivoNcms, Rotinasgerais::PastaExportaTxt(), kFiltroTxt);
    if (arquivo.isEmpty()) return;
    // A missing file or the name of a folder ends here with a plain message, before the reading,
    // which would throw for a file it cannot open.
    if (!QFileInfo(arquivo).isFile()) {
        ui::dialogs().Message(QStringLiteral("arquivo ") + arquivo + QStringLiteral(" não pode ser aberto"));
        return;
    }
    // Every line is checked first (NCM present, EXCETO of one character at
    // most, dates dd/mm/yyyy that exist); a bad line is named and nothing is
    // written. Fields 2 to 6 are read; the file's key and control are not.
    QString aviso;
    struct Ncm {
        int linha;
        QString ncm, item, exceto;
        QDate inicio, fim;
        int chave = 0;
    };
    QList<Ncm> ncms;
    // The record's fields 1 to 5 fill the row in the order of the struct, and the closing 0 is the
    // key still to come. EXCETO is trimmed here so that a lone blank ends up as NULL in the
    // insert; a missing end date arrives as an invalid QDate and does the same.
    for (const text::Registro& r : LeRegistrosImporta(arquivo, LeiauteNcms(), aviso))
        ncms << Ncm{r.Linha(), r.Texto(1), r.Texto(2), r.Texto(3).trimmed(), r.Data(4), r.Data(5), 0};

    Tdmarquivosapl& dm = ModuloAplicacao();
    if (!dm.db() || !dm.tr()) throw ErroCadastro(QStringLiteral("banco de dados da aplicação não está aberto"));
    dm.tr()->EnsureStarted();
    // Six columns and six markers, in the order used by Execute below. CONTROLE is left out, in
    // line with the page, which shows that column but does not write it.
    fb::BoundCommand insere(*dm.db(), *dm.tr(),
                            QStringLiteral("INSERT INTO ") + Geralbrevanton::AA0380_NCMS_ANTECIPA +
                                QStringLiteral(" (CODIGO, NCM_ANTECIPAR, ITEM_ANEXO1, EXCETO, INICIO_VIGENCIA, "
                                               "FIM_VIGENCIA) VALUES (?, ?, ?, ?, ?, ?)"));
    // EXCETO needs no check here, as its layout already limits it to one character. The numbers 1
    // and 2 are places in the VALUES list, where CODIGO is 0.
    for (const Ncm& n : std::as_const(ncms)) {
        ConfereLargura(insere, 1, n.linha, QStringLiteral("NCM_ANTECIPAR"), n.ncm);
        ConfereLargura(insere, 2, n.linha, QStringLiteral("ITEM_ANEXO1"), n.item);
    }
    // As with the dividers, keys are drawn after the last check and before the unit begins, one
    // call for each row.
    for (Ncm& n : ncms) n.chave = dm.ProximoCodigo(Geralbrevanton::AA0380_NCMS_ANTECIPA);
    // The rows go in as one unit that waits within a bound beside another
    // program's open write; the waiting window's "Cancela" leaves the
    // register as it was.
    dm.UnidadeComEspera(QStringLiteral("arquivo ") + arquivo + QStringLiteral(" não importado"), [&] {
        for (const Ncm& n : std::as_const(ncms))
            insere.Execute({Inteiro(n.chave), Texto(n.ncm),
                            Texto(n.item), Texto(n.exceto), Data(n.inicio), Data(n.fim)});
    });
    // The list is reloaded before the closing message, so the imported rows are already on the
    // page when the user reads the count.
    PreparaTelaNcmsAntecipar(QString());
    QString fim = QStringLiteral("operação de importação concluída: ") + QString::number(ncms.size()) +
                  QStringLiteral(" registros importados");
    if (!aviso.isEmpty()) fim += QLatin1Char('\n') + aviso;
    ui::dialogs().Message(fim);
}
