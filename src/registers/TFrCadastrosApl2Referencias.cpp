// The reference pages of the second application register window: the
// application's CFOP register with its text export, the activities of an
// audited company with their text import, the state's infraction table with
// its file import and look-ups, and the DARF codes.

#include "registers/TFrCadastrosApl2.h"
#include "registers/TFrCadastrosApl2Paginas.h"

#include "records/Geralbrevanton.h"
#include "common/Rotinasgerais.h"
#include "common/RotinasgeraisArquivos.h"
#include "db/application/PreencheTabelasApl.h"
#include "db/query/Tdmarquivosapl.h"
#include "fb/BoundCommand.h"
#include "fb/Query.h"
#include "text/BrFormat.h"
#include "text/Citacao.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"
#include "ui/PageControl.h"

#include <QFileInfo>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QVBoxLayout>

#include <limits>
#include "text/LeitorLinhas.h"
#include "text/LeitorRegistros.h"
#include "text/TextoNaJanela.h"

using namespace cadastrosapl2;

namespace {

// The DARF list's columns, each named by its table, in the list's order:
// the order a title click gives (the four CODIGO columns and the three
// DESCRICAO ones are told apart by their tables).
const char* const kColunasDarf[] = {"A.CODIGO",        "A.COD_CATEG", "A.COD_FORMAT", "A.NOME",   "A.DESCRICAO",
                                    "A.CONTROLE",      "B.CODIGO",    "B.COD_SUBGRUPOS", "B.DESCRICAO", "C.CODIGO",
                                    "C.COD_GRUPOS",    "C.DESCRICAO", "D.CODIGO",     "D.DESCRICAO"};

// Both table names serve the INSERT text and the ProximoCodigo call of their import, so the code
// drawn and the row stored concern the same table; the infractions name also feeds the query that
// looks for repeated codes.
const QString kTabelaInfracoes = QStringLiteral("AA031_INFRACOES_SEFAZ");
const QString kTabelaAtividades = QStringLiteral("AUD_05_EMP_ATIVID");

// A text of nothing but blanks becomes NULL; any other is stored as it came, outer blanks
// included, since the trimmed copy serves the test alone.
fb::Value Texto(const QString& t) {
    return Rotinasgerais::Trim(t).isEmpty() ? fb::Value() : fb::Value(fb::Value::Storage(t));
}
// qint64 and int64_t may be two distinct types of the same width (long long and long), so the cast
// names the exact one that Storage is built from.
fb::Value Inteiro(qint64 n) { return fb::Value(fb::Value::Storage(int64_t(n))); }



// A company's activities file: CODIGO_CNAE;DESCRICAO;VIGENCIA_INICIO;
// VIGENCIA_FIM, nothing quoted, the dates (and their separators) may be
// left off, day and month of one digit or two; an empty CODIGO_CNAE is
// stored as NULL, the fields after the end date are not read.
const text::LeiauteRegistros& LeiauteAtividades() {
    // A function static is built on the first call. The registration constants further down call
    // this while the program is still setting up its globals, so the layout is ready for them
    // whatever the order of that set-up.
    static const text::LeiauteRegistros leiaute = [] {
        text::LeiauteRegistros l;
        // DESCRICAO is the second field, so a line must reach it; the two dates come after it and
        // may be missing.
        l.minimo = 2;
        l.camposAMais = true;
        // The position in this list is the index by which the fields are read back: Texto(0) and
        // Texto(1), Data(2) and Data(3), in the registered import and in Button137Click. A field
        // moved or inserted here has to be followed in both.
        l.campos = {text::CampoTexto(QStringLiteral("CODIGO_CNAE"), 30, true),
                    text::CampoTexto(QStringLiteral("DESCRICAO"), 9000),
                    text::CampoDataLivre(QStringLiteral("VIGENCIA_INICIO"), true),
                    text::CampoDataLivre(QStringLiteral("VIGENCIA_FIM"), true)};
        return l;
    }();
    return leiaute;
}

// Reads and checks the file: any refused line refuses it, every such line
// named. aviso gets what the reading found, for the closing words.
QList<text::Registro> LeAtividades(const QString& arquivo, QString& aviso) {
    // Either the whole file comes back or ErroCadastro is thrown, so a caller never holds part of
    // a file. The list may still be empty when the reader found no record and refused nothing.
    text::RegistrosLidos lido;
    if (!text::LeArquivoRegistros(arquivo, LeiauteAtividades(), lido))
        throw registros::ErroCadastro(QStringLiteral("arquivo ") + arquivo + QStringLiteral(" não pode ser aberto"));
    // This test stands before the records are handed out: one refused line is enough to give up
    // the file, and the thrown text can then say that nothing was written.
    if (!lido.Recusas.isEmpty())
        throw registros::ErroCadastro(QStringLiteral("arquivo ") + arquivo + QStringLiteral(": ") +
                                      text::ResumoRecusas(lido.Recusas) + QStringLiteral("; nada foi gravado"));
    // No refusal gets this far, so Avisos can be joined whole; LeInfracoes, which goes on after
    // refusals, has to skip those at the head of the list.
    aviso = lido.Avisos.join(QLatin1Char('\n'));
    return lido.Registros;
}

// The import in the list of imports of delimited files.
const bool kImportacaoAtividades = text::RegistraImportacao({
    .nome = QStringLiteral("atividades da empresa: importa TXT"),
    .leiaute = LeiauteAtividades(),
    .linhaBoa = "4711-3/01;COM\xC9RCIO VAREJISTA;01/01/2019;31/12/2020",
    .gravadoBom = QStringLiteral("4711-3/01|COMÉRCIO VAREJISTA|2019-01-01|2020-12-31"),
    .importa = text::ImportaRecusando<registros::ErroCadastro>(
        [](const QString& arquivo, text::ResultadoImportacao& r) {
            // This goes through the same LeAtividades as the button but touches no database. An
            // ErroCadastro is not caught here; it is left to the ImportaRecusando wrapper, which
            // is given that type.
            QString aviso;
            const QList<text::Registro> lidas = LeAtividades(arquivo, aviso);
            // A file that is read without refusal but yields no record counts as not accepted.
            r.aceito = !lidas.isEmpty();
            r.mensagem = QString::number(lidas.size()) + QStringLiteral(" atividade(s) importada(s)") +
                         (aviso.isEmpty() ? QString() : QLatin1Char('\n') + aviso);
            // The pieces are joined in the form of gravadoBom above: 31/12/2020 in the file
            // becomes 2020-12-31 here. An invalid date gives an empty text, so a line without
            // dates ends in two bars with nothing after them.
            for (const text::Registro& l : lidas)
                r.gravados << l.Texto(0) + QLatin1Char('|') + l.Texto(1) + QLatin1Char('|') +
                                  l.Data(2).toString(Qt::ISODate) + QLatin1Char('|') + l.Data(3).toString(Qt::ISODate);
        }),
});

// The SEFAZ infractions file: CODIGO,CODGRUPO,CODSUBGRUPO,CODITEM,NOME,
// DESCRICAO, fields at "," and a text quoted when it holds one; the first
// code is not read (the table gives its own), nor the fields after
// DESCRICAO.
const text::LeiauteRegistros& LeiauteInfracoes() {
    static const text::LeiauteRegistros leiaute = [] {
        text::LeiauteRegistros l;
        l.separador = QLatin1Char(',');
        l.aspas = true;
        l.camposAMais = true;
        // The codes at positions 1 to 3 are what LeInfracoes reads with Numero, and positions 4
        // and 5 with Texto. CODIGO is taken as a text that may be empty, so it need not be a
        // number; it keeps its place so that the later positions count right.
        l.campos = {text::CampoTexto(QStringLiteral("CODIGO"), 0, true), text::CampoCodigo(QStringLiteral("CODGRUPO"), 0),
                    text::CampoCodigo(QStringLiteral("CODSUBGRUPO"), 0), text::CampoCodigo(QStringLiteral("CODITEM"), 0),
                    text::CampoTexto(QStringLiteral("NOME"), 1000),
                    text::CampoTexto(QStringLiteral("DESCRICAO"), 10000, true)};
        return l;
    }();
    return leiaute;
}

// One accepted line, ready for the INSERT. linha is its line number in the file and goes to the
// progress label, not to the table; the three codes are already known to fit an int.
struct Infracao {
    int linha, grupo, subgrupo, item;
    QString nome, descricao;
};

// The infractions of a file read whole: the refused lines left out, each
// named in recusas; aviso is what the reading found beside them.
struct InfracoesLidas {
    QList<Infracao> infracoes;
    // Two sources fill this: the lines the reader itself refused, and those LeInfracoes turns down
    // because a code is too large for its column.
    QStringList recusas;
    QString aviso;
};

// Unlike LeAtividades, a bad line does not stop the file here: it is named in recusas and the rest
// goes on. What throws in this function's own code is a file that cannot be opened.
InfracoesLidas LeInfracoes(const QString& arquivo) {
    text::RegistrosLidos lido;
    if (!text::LeArquivoRegistros(arquivo, LeiauteInfracoes(), lido))
        throw registros::ErroCadastro(QStringLiteral("arquivo ") + arquivo + QStringLiteral(" não pode ser aberto"));
    InfracoesLidas r;
    r.recusas = lido.Recusas;
    for (const text::Registro& l : std::as_const(lido.Registros)) {
        // The codes go in INTEGER columns.
        int c = 1;
        while (c <= 3 && l.Numero(c) <= std::numeric_limits<int>::max()) ++c;
        // The loop stops at the first code above the largest int, 2147483647, and reaches 4 when
        // all three fit. With the codes 1, 3000000000 and 3 it stops at c = 2.
        if (c <= 3) {
            // c counts fields from zero while the message counts from one: c = 2 is reported as
            // "campo 3 (CODSUBGRUPO)", followed by the text as it stands in the file.
            r.recusas << QStringLiteral("linha ") + QString::number(l.Linha()) + QStringLiteral(": campo ") +
                             QString::number(c + 1) + QStringLiteral(" (") + LeiauteInfracoes().campos.at(c).nome +
                             QStringLiteral("): '") + text::Cita(l.Texto(c)) +
                             QStringLiteral("' passa do maior código que a coluna guarda");
            // The line is already named in recusas; going on to the next record keeps it out of
            // infracoes, so the narrowing casts below do not meet its value.
            continue;
        }
        // Numero gives a wider number than int. The loop above has let through values up to the
        // int maximum, so the casts cut nothing off at that end.
        r.infracoes << Infracao{l.Linha(), int(l.Numero(1)), int(l.Numero(2)), int(l.Numero(3)), l.Texto(4), l.Texto(5)};
    }
    // The reading's notes after its refusals (a last line without its end,
    // lines in UTF-8).
    r.aviso = lido.Avisos.mid(lido.Recusas.size()).join(QLatin1Char('\n'));
    return r;
}

// The closing words of what the reading left out and found.
QString FechoInfracoes(const InfracoesLidas& lidas) {
    // Both parts begin with a line break, so the result can be put straight after a sentence with
    // the counts. With no refusals and no notes it is empty and that sentence stands alone.
    QString fim;
    if (!lidas.recusas.isEmpty())
        fim += QStringLiteral("\nlinhas recusadas, não importadas: ") + QString::number(lidas.recusas.size()) +
               QLatin1Char('\n') + text::ResumoRecusas(lidas.recusas);
    if (!lidas.aviso.isEmpty()) fim += QLatin1Char('\n') + lidas.aviso;
    return fim;
}

// The import in the list of imports of delimited files.
const bool kImportacaoInfracoes = text::RegistraImportacao({
    .nome = QStringLiteral("infrações da SEFAZ: importa TXT"),
    .leiaute = LeiauteInfracoes(),
    .linhaBoa = "0,1,2,3,FALTA DE EMISS\xC3O DE NOTA,DESCRI\xC7\xC3O",
    .gravadoBom = QStringLiteral("1.2.3|FALTA DE EMISSÃO DE NOTA|DESCRIÇÃO"),
    .importa = text::ImportaRecusando<registros::ErroCadastro>(
        [](const QString& arquivo, text::ResultadoImportacao& r) {
            // Repeated codes are not looked for here, as no table is at hand: the count is that of
            // the accepted lines and may be higher than what Button121Click reports for the same
            // file.
            const InfracoesLidas lidas = LeInfracoes(arquivo);
            r.aceito = !lidas.infracoes.isEmpty();
            r.mensagem = QStringLiteral("infrações importadas: ") + QString::number(lidas.infracoes.size()) +
                         FechoInfracoes(lidas);
            // The three codes are joined by dots and the texts by bars, as in gravadoBom: the
            // sample line starting 0,1,2,3 gives "1.2.3|...". Its leading 0 is the file's own
            // CODIGO and is left out.
            for (const Infracao& f : lidas.infracoes)
                r.gravados << QString::number(f.grupo) + QLatin1Char('.') + QString::number(f.subgrupo) +
                                  QLatin1Char('.') + QString::number(f.item) + QLatin1Char('|') + f.nome +
                                  QLatin1Char('|') + f.descricao;
        }),
});

}  // namespace

// ================================================================ building

void TFrCadastrosApl2::MontaPaginaCfop() {
    // The page is made in a fixed order: the definition is filled completely, the CadastroPagina
    // is built from it, and then come the names, the check hooks and the extra buttons, which need
    // the page's own widgets to exist.
    TabSheet3 = NovaPagina(QStringLiteral("TabSheet3"));
    Definicao d = Registro("TELA DO CADASTRO DE CFOP´s DA APLICAÇÃO", "AA014_CAD_CFOP",
                           {Col("TIPO", "TIPO:", Literal::Texto), Col("CODIGO_CFOP", "CODIGO CFOP:", Literal::Inteiro),
                            Col("DESCRICAO", "DESCRIÇÃO:", Literal::Texto),
                            Col("EXPLICACAO", "EXPLICAÇÃO:", Literal::Memo),
                            Col("CONTROLE", "CONTROLE:", Literal::Inteiro, true)},
                           "TIPO");
    d.rotuloRetorna = QStringLiteral("&Retornar");
    d.nomePagina = QStringLiteral("PaginaCfopApl");
    d.nomeGrade = QStringLiteral("DBGrid3");
    d.nomeRetorna = QStringLiteral("BitBtn5");
    d.nomeAdiciona = QStringLiteral("Button3");
    d.nomeAltera = QStringLiteral("Button4");
    d.nomeExclui = QStringLiteral("Button5");
    d.nomeVer = QStringLiteral("Button6");
    d.nomePainel = QStringLiteral("GroupBoxCfopApl");
    d.nomeOk = QStringLiteral("BitBtn6");
    d.nomeDesiste = QStringLiteral("BitBtn7");
    d.textoErroPainel = QStringLiteral(
        "ERRO void __fastcall TFrCadastrosApl2::EditaDados_OpCfopApl( void ): valor do parâmetro operação (");
    d.textoErroOperacao =
        QStringLiteral("ERRO ROTINA FrCadastrosApl2::BitBtn6Click: conteúdo da variável da operação inválida: (");
    d.prefixoErroSalva = QStringLiteral("ERRO ROTINA FrCadastrosApl2::BitBtn6: ");
    // The page gives the order wanted and gets back the query of the list named MostraCfopApl. The
    // lambda holds the window's pointer, so the page must not outlive the window.
    d.consulta = [this](const QString& ordem) { return ConsultaDaLista(QStringLiteral("MostraCfopApl"), ordem); };
    PaginaCfopApl = new CadastroPagina(d, TabSheet3);
    TabSheet3->layout()->addWidget(PaginaCfopApl);
    // The first name goes to the key edit and the other five to the page's edits in turn, one for
    // each column defined above: Edit2 for TIPO, up to Edit6 for CONTROLE. A new column needs its
    // name at the same place in this list.
    NomeiaEdits(PaginaCfopApl, {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6"});
    DBGrid3 = PaginaCfopApl->Grade;
    PaginaCfopApl->Consistencia = [this] { return ConsisteDados_OpCfopApl(); };
    // Both exclusion hooks ask the same question of the module. A change to the rule belongs in
    // both lambdas, or the page could open an exclusion that it then refuses.
    PaginaCfopApl->MotivoNaoExcluirAoAbrir = [](const QString& c) { return Modulo().MotivoNaoExcluirGenerico(c); };
    PaginaCfopApl->MotivoNaoExcluir = [](const QString& c) { return Modulo().MotivoNaoExcluirGenerico(c); };

    QHBoxLayout* barra = PaginaCfopApl->BarraBotoes;
    Button8 = Botao(PaginaCfopApl, "Button8", QStringLiteral("EXPORTA TXT"));
    Button7 = SemAcao(PaginaCfopApl, "Button7", QStringLiteral("Importa TXT"));
    // Inserting at count() - 1 keeps the bar's last item last. With six items Button8 goes in at
    // 5, the count becomes 7 and Button7 goes in at 6, just after it.
    barra->insertWidget(barra->count() - 1, Button8);
    barra->insertWidget(barra->count() - 1, Button7);
    // Button8Click throws ErroCadastro when the list is closed, and Qt does not support exceptions
    // that leave a slot, so the call is made inside ExecutaTratando.
    connect(Button8, &QPushButton::clicked, this, [this] { registros::ExecutaTratando([this] { Button8Click(); }); });
}

void TFrCadastrosApl2::MontaPaginaAtividades() {
    TabSheet4 = NovaPagina(QStringLiteral("TabSheet4"));
    // COD_EMP and CONTROLE are read-only columns. The company's code is therefore not typed by the
    // user but put in by the DepoisDePreencher hook set below.
    Definicao d = Registro("CADASTRO DE ATIVIDADES DA EMPRESA", "AUD_05_EMP_ATIVID",
                           {Col("COD_EMP", "CÓDIGO DA EMPRESA:", Literal::Inteiro, true),
                            Col("DESCRICAO", "DESCRICAO:", Literal::Texto),
                            Col("CODIGO_CNAE", "CODIGO_CNAE:", Literal::Texto),
                            Col("VIGENCIA_INICIO", "VIGENCIA_INICIO:", Literal::Data),
                            Col("VIGENCIA_FIM", "VIGENCIA_FIM:", Literal::Data),
                            Col("CONTROLE", "CONTROLE:", Literal::Inteiro, true)},
                           "DESCRICAO");
    // The four captions follow the operation numbers 1 to 4, like the headings in Registro. The
    // last one differs because a consultation has nothing to give up.
    d.rotulosDesiste = {QStringLiteral("Desiste"), QStringLiteral("Desiste"), QStringLiteral("Desiste"),
                        QStringLiteral("Volta")};
    d.nomePagina = QStringLiteral("PaginaEmpAtivid");
    d.nomeGrade = QStringLiteral("DBGrid29");
    d.nomeRetorna = QStringLiteral("BitBtn61");
    d.nomeAdiciona = QStringLiteral("Button132");
    d.nomeAltera = QStringLiteral("Button133");
    d.nomeExclui = QStringLiteral("Button134");
    d.nomeVer = QStringLiteral("Button135");
    d.nomePainel = QStringLiteral("GroupBoxEmpAtivid");
    d.nomeOk = QStringLiteral("BitBtn62");
    d.nomeDesiste = QStringLiteral("BitBtn63");
    d.textoErroPainel = QStringLiteral(
        "ERRO void __fastcall TFrCadastrosApl2::EditaDados_OpEmpAtivid( void ): valor do parâmetro operação (");
    d.textoErroOperacao =
        QStringLiteral("ERRO ROTINA FrCadastrosApl2::BitBtn62Click: conteúdo da variável da operação inválida: (");
    d.prefixoErroSalva = QStringLiteral("ERRO ROTINA FrCadastrosApl2::BitBtn62: ");
    d.consulta = [this](const QString& ordem) {
        return ConsultaDaLista(QStringLiteral("MostraAtividadesEmpresa"), ordem);
    };
    PaginaEmpAtivid = new CadastroPagina(d, TabSheet4);
    TabSheet4->layout()->addWidget(PaginaEmpAtivid);
    NomeiaEdits(PaginaEmpAtivid, {"Edit96", "Edit97", "Edit98", "Edit99", "Edit100", "Edit101", "Edit102"});
    DBGrid29 = PaginaEmpAtivid->Grade;
    PaginaEmpAtivid->Consistencia = [this] { return ConsisteDados_OpEmpAtivid(); };
    PaginaEmpAtivid->MotivoNaoExcluirAoAbrir = [](const QString& c) { return Modulo().MotivoNaoExcluirEmpAtivid(c); };
    PaginaEmpAtivid->MotivoNaoExcluir = [](const QString& c) { return Modulo().MotivoNaoExcluirEmpAtivid(c); };
    // An inclusion belongs to the page's company.
    PaginaEmpAtivid->DepoisDePreencher = [this](int op) {
        // Operation 1 is the inclusion. For the other operations the edit keeps the company of the
        // row itself.
        if (op == 1)
            PaginaEmpAtivid->Edit(QStringLiteral("COD_EMP"))->setText(text::TextoParaJanela(EmpresaAtivid.codigo));
    };
    // "&Adiciona" asks first whether a company is chosen.
    disconnect(PaginaEmpAtivid->BotaoAdiciona, &QPushButton::clicked, PaginaEmpAtivid, nullptr);
    // The page's own connection has to be removed after the page is built and before this one is
    // made. If it stayed, a click would run both handlers, and the panel would open even without a
    // company.
    connect(PaginaEmpAtivid->BotaoAdiciona, &QPushButton::clicked, this,
            [this] { registros::ExecutaTratando([this] { Button132Click(); }); });

    // The company box, under the title and the buttons.
    auto* caixa = new QGroupBox(QStringLiteral(" DADOS DA EMPRESA "), PaginaEmpAtivid);
    caixa->setObjectName(QStringLiteral("GroupBoxDadosEmpresa"));
    auto* grade = new QGridLayout(caixa);
    const char* legendas[] = {"CÓDIGO:", "NOME:", "FANTASIA:", "INSCRIÇÃO:"};
    // This holds the addresses of the window's own label members, in step with legendas and with
    // the names Label283 to Label286. The loop fills the members through them, so
    // MostraEmpresaAtivid can write to the labels afterwards.
    QLabel** rotulos[] = {&Label283, &Label284, &Label285, &Label286};
    for (int i = 0; i < 4; ++i) {
        auto* valor = new QLabel(caixa);
        valor->setObjectName(QStringLiteral("Label%1").arg(283 + i));
        auto* legenda = new QLabel(QString::fromUtf8(legendas[i]), caixa);
        legenda->setBuddy(valor);
        grade->addWidget(legenda, i, 0);
        grade->addWidget(valor, i, 1);
        *rotulos[i] = valor;
    }
    grade->setColumnStretch(1, 1);
    // Index 1 places the box right after the first item of the page's layout. The cast depends on
    // that layout being a QVBoxLayout.
    qobject_cast<QVBoxLayout*>(PaginaEmpAtivid->layout())->insertWidget(1, caixa);

    QHBoxLayout* barra = PaginaEmpAtivid->BarraBotoes;
    Button137 = Botao(PaginaEmpAtivid, "Button137", QStringLiteral("Importa TXT"));
    ButtonExportaAtivid = SemAcao(PaginaEmpAtivid, "ButtonExportaAtivid", QStringLiteral("Exporta TXT"));
    barra->insertWidget(barra->count() - 1, Button137);
    barra->insertWidget(barra->count() - 1, ButtonExportaAtivid);
    connect(Button137, &QPushButton::clicked, this, [this] { registros::ExecutaTratando([this] { Button137Click(); }); });
}

// This page is put together by hand and not from a Definicao: it has no edit panel and none of the
// four operations, just an import, two ways to look up an infraction and the grid.
void TFrCadastrosApl2::MontaPaginaInfracoes() {
    TabSheet7 = NovaPagina(QStringLiteral("TabSheet7"));
    auto* l = qobject_cast<QVBoxLayout*>(TabSheet7->layout());
    l->addWidget(Titulo(TabSheet7, QStringLiteral("TABELA DE INFRAÇÕES DA SEFAZ")));
    auto* barra = new QHBoxLayout;
    BitBtn59 = Botao(TabSheet7, "BitBtn59", QStringLiteral("&Retorna"));
    Button121 = Botao(TabSheet7, "Button121", QStringLiteral("Importa TXT"));
    Button122 = Botao(TabSheet7, "Button122", QStringLiteral("Testa Localiza Infração"));
    // This hidden label is the import's progress display: Button121Click makes it visible and
    // writes into it the number of the file line being handled.
    Label276 = new QLabel(QStringLiteral("1"), TabSheet7);
    Label276->setObjectName(QStringLiteral("Label276"));
    Label276->setVisible(false);
    for (QWidget* w : std::initializer_list<QWidget*>{BitBtn59, Button121, Button122, Label276}) barra->addWidget(w);
    auto* caixa = new QGroupBox(QStringLiteral("Localiza Infração"), TabSheet7);
    caixa->setObjectName(QStringLiteral("GroupBoxLocalizaInfracao"));
    auto* lc = new QHBoxLayout(caixa);
    // The addresses of the three members, in the order of the captions. Button123Click joins the
    // edits in this same order to form the code, so captions, names and members must stay aligned.
    QLineEdit** edits[] = {&Edit85, &Edit86, &Edit87};
    const char* legendas[] = {"GRUPO:", "SUBGRUPO:", "ÍTEM:"};
    for (int i = 0; i < 3; ++i) {
        auto* e = new QLineEdit(caixa);
        e->setObjectName(QStringLiteral("Edit%1").arg(85 + i));
        e->setMaximumWidth(80);
        auto* legenda = new QLabel(QString::fromUtf8(legendas[i]), caixa);
        legenda->setBuddy(e);
        lc->addWidget(legenda);
        lc->addWidget(e);
        *edits[i] = e;
    }
    Button123 = Botao(caixa, "Button123", QStringLiteral("Localiza"));
    lc->addWidget(Button123);
    barra->addWidget(caixa);
    barra->addStretch(1);
    l->addLayout(barra);
    DBGrid26 = new ui::DBGrid(TabSheet7);
    DBGrid26->setObjectName(QStringLiteral("DBGrid26"));
    // The stretch of 1 gives the grid the height left over when the window grows; the title and
    // the button bar are added without one.
    l->addWidget(DBGrid26, 1);

    connect(BitBtn59, &QPushButton::clicked, this, [this] { BitBtn59Click(); });
    connect(Button121, &QPushButton::clicked, this, [this] { registros::ExecutaTratando([this] { Button121Click(); }); });
    connect(Button122, &QPushButton::clicked, this, [this] { registros::ExecutaTratando([this] { Button122Click(); }); });
    connect(Button123, &QPushButton::clicked, this, [this] { registros::ExecutaTratando([this] { Button123Click(); }); });
}

// The page is a list for reading: three of its four buttons are built by SemAcao and stay
// disabled. What responds is the return button and a click on a column title, which sorts.
void TFrCadastrosApl2::MontaPaginaDarf() {
    TabSheet8 = NovaPagina(QStringLiteral("TabSheet8"));
    auto* l = qobject_cast<QVBoxLayout*>(TabSheet8->layout());
    l->addWidget(Titulo(TabSheet8, QStringLiteral("CADASTRO DE DARF's")));
    auto* barra = new QHBoxLayout;
    BitBtn60 = Botao(TabSheet8, "BitBtn60", QStringLiteral("&Retorna"));
    Button127 = SemAcao(TabSheet8, "Button127", QStringLiteral("Muda Categoria"));
    ButtonExportaDarf = SemAcao(TabSheet8, "ButtonExportaDarf", QStringLiteral("EXPorta TXT"));
    ButtonImportaDarf = SemAcao(TabSheet8, "ButtonImportaDarf", QStringLiteral("Importa TXT"));
    for (QWidget* w : std::initializer_list<QWidget*>{BitBtn60, Button127, ButtonExportaDarf, ButtonImportaDarf})
        barra->addWidget(w);
    barra->addStretch(1);
    l->addLayout(barra);
    DBGrid28 = new ui::DBGrid(TabSheet8);
    DBGrid28->setObjectName(QStringLiteral("DBGrid28"));
    l->addWidget(DBGrid28, 1);
    connect(BitBtn60, &QPushButton::clicked, this, [this] { BitBtn60Click(); });
    // The signal carries the column's index. It is captured by value, so the inner lambda has its
    // own copy.
    connect(DBGrid28, &ui::DBGrid::titleClicked, this,
            [this](int c) { registros::ExecutaTratando([this, c] { DBGrid28TitleClick(c); }); });
}

// Button137Click reads the company's code back from Label283, not from EmpresaAtivid. Whatever
// changes EmpresaAtivid must therefore call this too, or an import would go to the company shown
// before.
void TFrCadastrosApl2::MostraEmpresaAtivid() {
    Label283->setText(text::TextoParaJanela(EmpresaAtivid.codigo));
    Label284->setText(text::TextoParaJanela(EmpresaAtivid.nome));
    Label285->setText(text::TextoParaJanela(EmpresaAtivid.fantasia));
    Label286->setText(text::TextoParaJanela(EmpresaAtivid.inscricao));
}

// ============================================================ CFOP page

void TFrCadastrosApl2::Button3Click() { PaginaCfopApl->Operacao(1); }
// The argument is the operation's number, shared with the headings in Registro: 1 includes, 2
// alters, 3 excludes, 4 consults.
void TFrCadastrosApl2::Button4Click() { PaginaCfopApl->Operacao(2); }
void TFrCadastrosApl2::Button5Click() { PaginaCfopApl->Operacao(3); }
void TFrCadastrosApl2::Button6Click() { PaginaCfopApl->Operacao(4); }
void TFrCadastrosApl2::BitBtn6Click() { PaginaCfopApl->Salva(); }
void TFrCadastrosApl2::BitBtn7Click() { PaginaCfopApl->Desiste(); }
// The window closes with the result 2, which differs from both QDialog::Accepted (1) and
// QDialog::Rejected (0).
void TFrCadastrosApl2::BitBtn5Click() { done(2); }
void TFrCadastrosApl2::EditaDados_OpCfopApl() { PaginaCfopApl->EditaDados(); }

// This puts the typed code into plain form and judges nothing: every path returns true, and a text
// it cannot use is left in the edit for the field check that follows.
bool TFrCadastrosApl2::ConsisteDados_OpCfopApl() {
    QLineEdit* e = PaginaCfopApl->Edit(QStringLiteral("CODIGO_CFOP"));
    const QString texto = Rotinasgerais::Trim(e->text());
    // An empty code is left as it is; there is nothing to put into plain form.
    if (texto.isEmpty()) return true;
    try {
        const fb::Decimal v = Rotinasgerais::ValidaValorDigitado(QStringLiteral("CODIGO CFOP"), texto);
        // A code typed as an amount loses its zero decimals: 5102 with two zeros after the
        // separator equals its rescaled value, and the edit then shows 5102. With 5102 and a half
        // the two differ, so the text stays as typed. At scale 0, value is the whole number
        // itself.
        const fb::Decimal inteiro = v.rescaled(0);
        if (inteiro == v) e->setText(QString::number(inteiro.value));
    } catch (const std::exception&) {
        // Not an amount at all: the box's own check names it.
    }
    return true;
}

// SaveDialog1 belongs to the module and is shared, so filter, folder and suggested name are all
// set before it opens; one left out would keep what the last use put there.
void TFrCadastrosApl2::Button8Click() {
    ui::FileDialog& dialogo = Modulo().SaveDialog1;
    dialogo.Filter = QStringLiteral("arquivos TXT (*.txt);;todos os arquivos (*.*)");
    dialogo.InitialDir = Rotinasgerais::PastaExportaTxt();
    dialogo.FileName = QStringLiteral("CFOP exportado BREVANTON2.txt");
    if (!dialogo.Execute()) return;
    fb::Query* q = PaginaCfopApl->Dados();
    // The export walks the query behind the page's list, so the list must be open. The throw ends
    // up in the ExecutaTratando around the click.
    if (!q || !q->Active()) throw registros::ErroCadastro(QStringLiteral("a lista de CFOPs não está aberta"));
    Rotinasgerais::ExportaDataSetTxt(dialogo.FileName, *q, false);
}

// ====================================================== activities page

void TFrCadastrosApl2::Button132Click() {
    // Without this test the inclusion would open with the COD_EMP of an empty EmpresaAtivid, in an
    // edit that the user cannot correct.
    if (!EmpresaAtivid.Ok()) {
        ui::dialogs().Message(QStringLiteral("nenhuma empresa selecionada: as atividades pertencem a uma empresa"));
        return;
    }
    PaginaEmpAtivid->Operacao(1);
}
// Altering, excluding and consulting need no chosen company, because they work on a row that
// already carries its COD_EMP.
void TFrCadastrosApl2::Button133Click() { PaginaEmpAtivid->Operacao(2); }
void TFrCadastrosApl2::Button134Click() { PaginaEmpAtivid->Operacao(3); }
void TFrCadastrosApl2::Button135Click() { PaginaEmpAtivid->Operacao(4); }
void TFrCadastrosApl2::BitBtn62Click() { PaginaEmpAtivid->Salva(); }
void TFrCadastrosApl2::BitBtn63Click() { PaginaEmpAtivid->Desiste(); }
void TFrCadastrosApl2::BitBtn61Click() { done(2); }
void TFrCadastrosApl2::EditaDados_OpEmpAtivid() { PaginaEmpAtivid->EditaDados(); }
// Registro asks for a consistency check on its pages; here no fields depend on one another, so the
// hook simply agrees.
bool TFrCadastrosApl2::ConsisteDados_OpEmpAtivid() { return true; }

// The import runs in stages: company, file, reading, width check, insertion, new listing. Whatever
// stops it before the insertion leaves the table untouched.
void TFrCadastrosApl2::Button137Click() {
    if (!EmpresaAtivid.Ok()) {
        ui::dialogs().Message(QStringLiteral("nenhuma empresa selecionada: as atividades pertencem a uma empresa"));
        return;
    }
    const QString codEmpresa = Label283->text();
    Tdmarquivosapl& dm = Modulo();
    if (!dm.OpenDialog1.Execute()) return;
    ArquivoImporta = dm.OpenDialog1.FileName;
    // A path that is not an ordinary file ends the import without a message, just like a cancelled
    // dialog.
    if (!QFileInfo(ArquivoImporta).isFile()) return;
    // Every line is read and checked before anything is written: a NUL, a
    // date not dd/mm/yyyy (a year of two digits among them), an empty
    // description refuse the file naming the line and field.
    QString aviso;
    const QList<text::Registro> lidas = LeAtividades(ArquivoImporta, aviso);
    // The database is asked for after the file has been read, so a faulty file is reported first
    // even when the database is closed.
    if (!dm.db() || !dm.tr()) throw registros::ErroCadastro(QStringLiteral("banco de dados da aplicação não está aberto"));
    // The transaction has to be running before the insert command is built on it and asked for its
    // column widths.
    dm.tr()->EnsureStarted();
    fb::BoundCommand insere(*dm.db(), *dm.tr(),
                            QStringLiteral("INSERT INTO ") + kTabelaAtividades +
                                QStringLiteral(" (CODIGO, COD_EMP, DESCRICAO, CODIGO_CNAE, VIGENCIA_INICIO, "
                                               "VIGENCIA_FIM) VALUES (?, ?, ?, ?, ?, ?)"));

    // Every line is read and checked before anything is written.
    struct Atividade {
        QString cnae, descricao;
        QDate inicio, fim;
    };
    QList<Atividade> atividades;
    const QString nomes[] = {QStringLiteral("CODIGO_CNAE"), QStringLiteral("DESCRICAO")};
    for (const text::Registro& l : lidas) {
        const QString onde = QStringLiteral("linha ") + QString::number(l.Linha()) + QStringLiteral(" do arquivo ") +
                             ArquivoImporta + QStringLiteral(": ");
        const QString nada = QStringLiteral("; nada foi gravado");
        // The members are filled by position: CNAE and description from fields 0 and 1, start and
        // end of validity from fields 2 and 3.
        Atividade a{l.Texto(0), l.Texto(1), l.Data(2), l.Data(3)};
        for (int c = 0; c < 2; ++c) {
            // TextWidth counts the parameters of the INSERT from one: CODIGO_CNAE is the fourth
            // and DESCRICAO the third. A change in the column order of the statement must be
            // repeated here.
            const int largura = insere.TextWidth(c == 0 ? 4 : 3);
            const QString& v = c == 0 ? a.cnae : a.descricao;
            // The limits in the layout are fixed numbers, while this width is that of the column
            // itself. With a width of 20, a text of 21 characters refuses the whole file; a width
            // of 0 or less leaves the text unchecked.
            if (largura > 0 && v.size() > largura)
                throw registros::ErroCadastro(onde + nomes[c] + QStringLiteral(" com ") + QString::number(v.size()) +
                                              QStringLiteral(" caracteres, mais que os ") + QString::number(largura) +
                                              QStringLiteral(" da coluna") + nada);
        }
        atividades << a;
    }
    const qint64 empresa = codEmpresa.toLongLong();
    // A date left off in the file arrives as an invalid QDate and is stored as NULL.
    const auto data = [](const QDate& d) { return d.isValid() ? fb::Value(fb::Value::Storage(d)) : fb::Value(); };
    // The rows go in as one unit that waits within a bound beside another
    // program's open write; the waiting window's "Cancela" leaves the table
    // as it was.
    dm.UnidadeComEspera(QStringLiteral("arquivo ") + ArquivoImporta + QStringLiteral(" não importado"), [&] {
        // The row's code is drawn right before its own insert, inside the unit. The values follow
        // the column order of the INSERT, where the description comes before the CNAE, the reverse
        // of the file and of Atividade.
        for (const Atividade& a : std::as_const(atividades))
            insere.Execute({Inteiro(dm.ProximoCodigo(kTabelaAtividades)), Inteiro(empresa), Texto(a.descricao),
                            Texto(a.cnae), data(a.inicio), data(a.fim)});
    });
    // Reached after the unit has ended without an exception, so the list shows the new rows; the
    // empty text asks for no particular order.
    MostraAtividadesEmpresa(QString());
    if (!aviso.isEmpty())
        ui::dialogs().Message(QString::number(atividades.size()) + QStringLiteral(" atividade(s) importada(s)\n") + aviso);
}

// ====================================================== infraction page

void TFrCadastrosApl2::BitBtn59Click() { done(2); }

// No file is asked for: the import takes a fixed seed file. Its lines pass three sieves, the
// reader, the range of the codes and the codes already known, before the remaining ones are
// inserted together.
void TFrCadastrosApl2::Button121Click() {
    const QString arquivo = Geralbrevanton::ArquivoSemente(QStringLiteral("PreencheTabelas"),
                                                          QStringLiteral("TabelaCodigosInfracoes.txt"));
    // The label may still show the last line of an earlier run, so it goes back to 1 before it is
    // made visible.
    Label276->setText(QStringLiteral("1"));
    Label276->setVisible(true);
    if (!Rotinasgerais::ExisteArquivo(arquivo)) {
        ui::dialogs().Message(QStringLiteral("arquivo ") + arquivo + QStringLiteral(" não encontrado"));
        return;
    }
    // Every line is read and checked before anything is written; a refused
    // line (an open quote, a code that is none, a text past its column, a
    // NUL) is left out and named in the closing words, the others stored.
    InfracoesLidas lidas;
    // A file that cannot be opened is reported here and ends the click. Exceptions of other types,
    // and those thrown further down, go on to the ExecutaTratando around the call.
    try {
        lidas = LeInfracoes(arquivo);
    } catch (const registros::ErroCadastro& e) {
        ui::dialogs().Message(e.texto());
        return;
    }
    Tdmarquivosapl& dm = Modulo();
    if (!dm.db() || !dm.tr()) throw registros::ErroCadastro(QStringLiteral("banco de dados da aplicação não está aberto"));
    dm.tr()->EnsureStarted();

    // The codes already in the table: a line of one of them is skipped.
    const auto codigo = [](int g, int s, int i) {
        return QString::number(g) + QLatin1Char('.') + QString::number(s) + QLatin1Char('.') + QString::number(i);
    };
    // The dots in the key keep different codes apart: 1, 11, 1 and 11, 1, 1 would both read 1111
    // without them, but give 1.11.1 and 11.1.1.
    QSet<QString> existentes;
    {
        // The query lives in its own block, so it is closed and destroyed before the insert
        // command is built on the same transaction.
        fb::Query q(*dm.db(), dm.tr());
        q.setSql(QStringLiteral("SELECT CODGRUPO, CODSUBGRUPO, CODITEM FROM ") + kTabelaInfracoes);
        q.Open();
        for (q.First(); !q.Eof(); q.Next())
            existentes.insert(codigo(q.FieldByName(QStringLiteral("CODGRUPO")).AsInteger(),
                                     q.FieldByName(QStringLiteral("CODSUBGRUPO")).AsInteger(),
                                     q.FieldByName(QStringLiteral("CODITEM")).AsInteger()));
        q.Close();
    }
    fb::BoundCommand insere(*dm.db(), *dm.tr(),
                            QStringLiteral("INSERT INTO ") + kTabelaInfracoes +
                                QStringLiteral(" (CODIGO, CODGRUPO, CODSUBGRUPO, CODITEM, NOME, DESCRICAO) "
                                               "VALUES (?, ?, ?, ?, ?, ?)"));

    QList<Infracao> novas;
    // The counter is a member and keeps its value between clicks, so each import starts it again
    // from zero.
    InfracoesRepetidas = 0;
    for (const Infracao& f : std::as_const(lidas.infracoes)) {
        Label276->setText(QString::number(f.linha));
        // setText only schedules a repaint, and this loop does not return to the event loop;
        // repaint draws the new number at once.
        Label276->repaint();
        const QString chave = codigo(f.grupo, f.subgrupo, f.item);
        if (existentes.contains(chave)) {
            ++InfracoesRepetidas;
            continue;
        }
        // The key of a new line joins the set as well, so a second line with that code in the same
        // file is skipped and counted. With 1.2.3 in the table and 1.2.3, 1.2.4, 1.2.4 in the
        // file, one row goes in and InfracoesRepetidas ends at 2.
        existentes.insert(chave);
        novas << f;
    }
    dm.UnidadeComEspera(QStringLiteral("arquivo ") + arquivo + QStringLiteral(" não importado"), [&] {
        // The CODIGO comes from ProximoCodigo and not from the file. If novas is empty no insert
        // runs, but the list and the closing words still follow.
        for (const Infracao& f : std::as_const(novas))
            insere.Execute({Inteiro(dm.ProximoCodigo(kTabelaInfracoes)), Inteiro(f.grupo), Inteiro(f.subgrupo),
                            Inteiro(f.item), Texto(f.nome), Texto(f.descricao)});
    });
    ListaInfracoes(QString());
    // The count is that of novas, the rows really inserted. Repeated lines and refused lines are
    // given separately, so the three figures together account for the records of the file.
    ui::dialogs().Message(QStringLiteral("infrações importadas: ") + QString::number(novas.size()) +
                          QStringLiteral("\ninfrações já existentes na tabela, não importadas: ") +
                          QString::number(InfracoesRepetidas) + FechoInfracoes(lidas));
}

// Both look-ups end here. The code is shown as a question first, and a refusal ends it without
// searching; naoEncontrada lets the caller choose the words for a code that is not found.
void TFrCadastrosApl2::LocalizaInfracao(const QString& codigo, const QString& naoEncontrada) {
    if (!Rotinasgerais::Pergunta(codigo)) return;
    const TCadInfracaoSefaz infracao = Modulo().ObtemInfracaoSefaz(codigo);
    if (infracao.ok) ui::dialogs().Message(infracao.TextoDados());
    else ui::dialogs().Message(naoEncontrada);
}

void TFrCadastrosApl2::Button122Click() {
    // DataSet is asked for only when the grid has a data source; before the first listing there
    // may be none, and q stays null.
    fb::Query* q = DBGrid26->dataSource() ? DBGrid26->DataSet() : nullptr;
    // The order matters: the null test comes first, so Active and IsEmpty are not called through a
    // null pointer.
    if (!q || !q->Active() || q->IsEmpty()) {
        ui::dialogs().Message(QStringLiteral("tabela vazia ou nenhum registro selecionado"));
        return;
    }
    // Through the const reference only const members can be called, so reading the row cannot
    // alter the query that feeds the grid.
    const fb::Query& linha = *q;
    // The code takes the same dotted form that Button123Click builds from its edits: group 1,
    // subgroup 2 and item 3 give "1.2.3".
    const QString codigo = linha.FieldByName(QStringLiteral("CODGRUPO")).AsString() + QLatin1Char('.') +
                           linha.FieldByName(QStringLiteral("CODSUBGRUPO")).AsString() + QLatin1Char('.') +
                           linha.FieldByName(QStringLiteral("CODITEM")).AsString();
    LocalizaInfracao(codigo, QStringLiteral("nao funcionou"));
}

void TFrCadastrosApl2::Button123Click() {
    // The texts are joined as typed, without trimming or a number check, and the same string
    // serves the question, the search and the message for a code not found.
    const QString codigo = Edit85->text() + QLatin1Char('.') + Edit86->text() + QLatin1Char('.') + Edit87->text();
    LocalizaInfracao(codigo, QStringLiteral("infração ") + codigo +
                                 QStringLiteral(" não localizada na tabela de infrações da SEFAZ"));
}

// ============================================================ DARF page

void TFrCadastrosApl2::BitBtn60Click() { done(2); }

void TFrCadastrosApl2::DBGrid28TitleClick(int coluna) {
    fb::Query* q = DBGrid28->dataSource() ? DBGrid28->DataSet() : nullptr;
    if (!q || !q->Active()) return;
    // The clicked column is turned into the position of its field in the query, and that position
    // picks the name in kColunasDarf. The array must therefore keep the field order of the list's
    // query: position 6 is B.CODIGO, position 0 is A.CODIGO.
    const int campo = q->FieldIndex(DBGrid28->Column(coluna).FieldName());
    // An unknown field name gives a negative index, and a field added to the query without a name
    // in the array lies past its end; in both cases the click does nothing.
    if (campo < 0 || campo >= int(std::size(kColunasDarf))) return;
    // The order passed on is one of the fixed names of the array, qualified by its table, and not
    // the text of the grid's column.
    AtualizaCodigosDarf(QLatin1String(kColunasDarf[campo]));
}
