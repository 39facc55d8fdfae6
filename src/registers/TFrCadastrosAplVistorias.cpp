// The registers of the inspection work in the register window: process
// types, formats and categories, opinion types, authorities, civil servants,
// standard opinions, cancellation and rejection motives, opinion annex types
// and titles, and the lists of tax-information texts.
//
// Every page is one row of the definition table below (path, title, table,
// key, columns, form, grid query, guard, width limit, names of its controls,
// failure texts); one routine builds any row. The grids show the query
// module's lists (pooled queries, given back when a page is prepared again
// or released); the panels write the tables with bound values. What is
// particular to a page (the memo of the standard opinions, the transfers of
// the motives) follows the table.

#include "registers/TFrCadastrosApl.h"
#include "registers/TFrCadastrosAplPaginas.h"

#include "records/Geralbrevanton.h"
#include "common/Rotinasgerais.h"
#include "common/RotinasgeraisArquivos.h"
#include "db/application/PreencheTabelasApl.h"
#include "common/QueryPool.h"
#include "db/query/Tdmarquivosapl.h"
#include "fb/BoundCommand.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>
#include "text/LeitorLinhas.h"
#include "text/LeitorRegistros.h"
#include "text/TextoNaJanela.h"

using registros::CadastroPagina;
using registros::Coluna;
using registros::Definicao;
using registros::Forma;
using registros::Literal;
using registros::ModuloAplicacao;

namespace {

// Column names are plain ASCII, so Latin-1 reading is enough; labels carry accents ("DESCRIÇÃO:")
// and must be read as UTF-8, or each accented letter would show as two characters. A column is
// text unless the row says otherwise.
Coluna Col(const char* nome, const char* rotulo, Literal literal = Literal::Texto) {
    return Coluna{QString::fromLatin1(nome), QString::fromUtf8(rotulo), literal};
}

using cadastrosapl::LinhaPagina;

// A motives file: DESCRICAO;TEXTO_LEGAL;TEXTO_PARECER, behind the old key
// (the rejection motives' file, the cancellation export behind its heading)
// or not; a text holding ";" quoted, the closing texts may be left out.
const text::LeiauteRegistros& LeiauteMotivos(bool comChave, bool comCabecalho) {
    // The layouts are built on first use and kept for the life of the program, so callers may hold
    // the reference. Being function statics, they are also ready when the import registrations
    // below ask for them during static initialisation, whatever the order of initialisation.
    static const auto monta = [](bool chave, bool cabecalho) {
        text::LeiauteRegistros l;
        l.aspas = true;
        l.cabecalho = cabecalho ? 1 : 0;
        // The old key is read as text, not as a code: LeMotivos drops it and ImportaMotivos draws
        // a new one, so its content never reaches the table.
        if (chave) l.campos << text::CampoTexto(QStringLiteral("CODIGO"), 0, true);
        // The order of these fields is fixed by the two exports, by the column list in
        // ImportaMotivos and by the INSERT there; a change in one has to be made in all of them.
        l.campos << text::CampoTexto(QStringLiteral("DESCRICAO"), 1000, true)
                 << text::CampoTexto(QStringLiteral("TEXTO_LEGAL"), 1000, true)
                 << text::CampoTexto(QStringLiteral("TEXTO_PARECER"), 1000, true);
        // Only the description is required: one field in a file without key, two when the key
        // stands before it.
        l.minimo = chave ? 2 : 1;
        return l;
    };
    static const text::LeiauteRegistros leiautes[] = {monta(false, false), monta(true, false), monta(true, true)};
    // The heading counts only together with the key: (true, true) takes entry 2, (true, false)
    // entry 1, and both calls without a key take entry 0, which has no heading.
    return leiautes[comChave ? (comCabecalho ? 2 : 1) : 0];
}

// One motive on its way from file to table. linha is the line in the file, kept so that a later
// failure can name it.
struct Motivo {
    int linha;
    QStringList campos;  // DESCRICAO, TEXTO_LEGAL, TEXTO_PARECER
    // Stays 0 while reading; ImportaMotivos fills it with a new key from ProximoCodigo just before
    // the line is offered or written.
    int chave = 0;
};

// The motives of a file read whole: the refused lines left out, each named
// in recusas; aviso is what the reading found beside them.
struct MotivosLidos {
    QList<Motivo> motivos;
    QStringList recusas;
    QString aviso;
};

// Reads a motives file into memory and writes nothing. exportacaoCsv chooses between the
// cancellation export, whose shape is found out from its first line, and the rejection file, which
// is taken as keyed and without heading. A file that cannot be opened, or one with a NUL that is
// not UTF-16, throws ErroCadastro; a bad line is only left out and named.
MotivosLidos LeMotivos(const QString& arquivo, bool exportacaoCsv) {
    text::RegistrosLidos lido;
    const auto le = [&](bool chave, bool cabecalho) {
        // The lambda may run twice for one file, so it starts from an empty result; otherwise
        // records and refusals of the trial reading could stay beside those of the second.
        lido = text::RegistrosLidos();
        if (!text::LeArquivoRegistros(arquivo, LeiauteMotivos(chave, cabecalho), lido))
            throw registros::ErroCadastro(QStringLiteral("arquivo ") + arquivo + QStringLiteral(" não pode ser aberto"));
    };
    // The cancellation export starts with its heading and keeps the old key
    // first, as the rejection file does; a file of three fields has none.
    bool comChave = !exportacaoCsv;
    if (exportacaoCsv) {
        // Trial reading as if the heading were there. If it turns out not to be, this result is
        // thrown away by the second reading below, because here the first line was taken as
        // heading and would be lost as a motive.
        le(true, true);
        // value(0) gives an empty string when no heading was read, so an empty file falls to the
        // layout without key instead of indexing past the end.
        QString titulo = lido.Cabecalho.value(0);
        // The heading may come quoted or plain: "CODIGO";"DESCRICAO" becomes CODIGO;DESCRICAO and
        // matches the same test. The comparison is case-sensitive.
        titulo.remove(QLatin1Char('"'));
        comChave = titulo.startsWith(QLatin1String("CODIGO;DESCRICAO"));
    }
    // The rejection file is read here for its first and only time, with key. A cancellation file
    // is read again only if its heading was missing, this time as bare
    // DESCRICAO;TEXTO_LEGAL;TEXTO_PARECER lines; with the heading found, the trial reading stands.
    if (!comChave || !exportacaoCsv) le(comChave, false);
    // A NUL byte is of a file that is no text (a binary one): nothing of it
    // is taken.
    // (A text in UTF-16 is named by the reading among its refusals.)
    if (const QString nul = lido.Relatorio.RecusaNul(); !nul.isEmpty() && !lido.Relatorio.Utf16())
        throw registros::ErroCadastro(nul + QStringLiteral("; nada foi gravado"));
    MotivosLidos r;
    // The refusals of the reading come first; those for control characters are added after them in
    // the loop below.
    r.recusas = lido.Recusas;
    // Index of DESCRICAO in a record: 1 behind the old key, 0 without it.
    const int primeiro = comChave ? 1 : 0;
    // Must be the same layout the kept reading used, since its field names are looked up by the
    // record's own field index. A heading without key does not exist, hence the combined
    // condition.
    const text::LeiauteRegistros& leiaute = LeiauteMotivos(comChave, exportacaoCsv && comChave);
    for (const text::Registro& l : std::as_const(lido.Registros)) {
        // Every field is text: a control character (of a file that is no
        // text, a binary one) refuses its line, it is not stored.
        QString controle;
        // The key is checked too, as the index runs from 0 over the whole record. The search stops
        // at the first character found, so a line gives at most one refusal of this kind; a tab is
        // the one control character let through.
        for (int c = 0; c < l.Tamanho() && controle.isEmpty(); ++c)
            for (const QChar ch : l.Texto(c))
                if (ch.unicode() < 0x20 && ch != QLatin1Char('\t')) {
                    controle = QStringLiteral("linha ") + QString::number(l.Linha()) + QStringLiteral(": campo ") +
                               QString::number(c + 1) + QStringLiteral(" (") + leiaute.campos.at(c).nome +
                               QStringLiteral("): caractere de controle 0x") +
                               QStringLiteral("%1").arg(ch.unicode(), 2, 16, QLatin1Char('0')).toUpper();
                    break;
                }
        if (!controle.isEmpty()) {
            r.recusas << controle;
            continue;
        }
        // From 7;AÇÃO FISCAL;Art. 5º;Indeferido in a keyed file, mid(1, 3) keeps the three texts
        // and drops the 7; without a key, mid(0, 3) takes them from the start.
        r.motivos << Motivo{l.Linha(), l.Campos().mid(primeiro, 3)};
    }
    // Avisos is taken to open with the same entries as Recusas, so skipping that many leaves the
    // other remarks. The count has to come from lido: r.recusas may have grown in the loop above,
    // and using it would cut off remarks.
    r.aviso = lido.Avisos.mid(lido.Recusas.size()).join(QLatin1Char('\n'));
    return r;
}

// The closing words of what the reading left out and found.
QString FechoMotivos(const MotivosLidos& lidos) {
    // Each part brings its own leading line break, because the result is glued to a finished
    // sentence; with nothing refused and nothing noted it is empty and the sentence stands alone.
    QString fim;
    if (!lidos.recusas.isEmpty())
        fim += QStringLiteral("\nlinhas recusadas, não importadas: ") + QString::number(lidos.recusas.size()) +
               QLatin1Char('\n') + text::ResumoRecusas(lidos.recusas);
    if (!lidos.aviso.isEmpty()) fim += QLatin1Char('\n') + lidos.aviso;
    return fim;
}

// The imports in the list of imports of delimited files.
const bool kImportacaoMotivos = [] {
    // One entry for each kind of motives file: canc false is the rejection text file, canc true
    // the cancellation CSV. The flag goes on to LeMotivos as exportacaoCsv and to the layout as
    // its heading.
    for (const bool canc : {false, true}) {
        text::RegistraImportacao({
            .nome = canc ? QStringLiteral("motivos de cancelamento: importa CSV")
                         : QStringLiteral("motivos de indeferimento: importa TXT"),
            .leiaute = LeiauteMotivos(true, canc),
            .cabecalho = canc ? QByteArray("CODIGO;DESCRICAO;TEXTO_LEGAL;TEXTO_PARECER\r\n") : QByteArray(),
            .linhaBoa = "7;A\xC7\xC3O FISCAL;Art. 5\xBA;Indeferido",
            .gravadoBom = QStringLiteral("AÇÃO FISCAL|Art. 5º|Indeferido"),
            .importa = text::ImportaRecusando<registros::ErroCadastro>(
                [canc](const QString& arquivo, text::ResultadoImportacao& r) {
                    // Runs the same reading as the real import but stops before the database, so
                    // gravados holds what would be stored. For the sample line that is "AÇÃO
                    // FISCAL|Art. 5º|Indeferido": the key 7 is gone, and the bytes C7 C3 and BA
                    // have become Ç, Ã and º.
                    const MotivosLidos lidos = LeMotivos(arquivo, canc);
                    // A file counts as accepted when at least one line survives; refused lines
                    // beside it do not change that, they are told in the message.
                    r.aceito = !lidos.motivos.isEmpty();
                    r.mensagem = QStringLiteral("registros importados de ") + arquivo + FechoMotivos(lidos);
                    for (const Motivo& m : lidos.motivos) r.gravados << m.campos.join(QLatin1Char('|'));
                }),
        });
    }
    // The value itself means nothing; the constant exists so that the registration runs when the
    // program starts.
    return true;
}();

// The standard opinions file as its export writes it: the heading of the
// field names, then CODIGO;DESCRICAO;TEXTO;DEFERE;TIPO_PARECER a record,
// each value between double quotes, a TEXTO of several lines running over
// that many lines of the file inside its quotes.
constexpr int kLinhasDeUmParecer = 10000;

// Built once, on first use, so the registration below can already use it during static
// initialisation. Unlike the motives, the key and the opinion type are declared as codes, and
// DEFERE holds a single character.
const text::LeiauteRegistros& LeiautePareceres() {
    static const text::LeiauteRegistros leiaute = [] {
        text::LeiauteRegistros l;
        l.aspas = true;
        l.cabecalho = 1;
        // Without this allowance a quoted TEXTO could not run on over the following lines of the
        // file. The number bounds how many lines one record may span.
        l.linhasPorRegistro = kLinhasDeUmParecer;
        l.campos = {text::CampoCodigo(QStringLiteral("CODIGO"), 0), text::CampoTexto(QStringLiteral("DESCRICAO"), 500, true),
                    text::CampoTexto(QStringLiteral("TEXTO"), 10000, true), text::CampoTexto(QStringLiteral("DEFERE"), 1, true),
                    text::CampoCodigo(QStringLiteral("TIPO_PARECER"), 0, true)};
        return l;
    }();
    return leiaute;
}

// The standard opinions of a file, each its five fields; the refused lines
// named in recusas, what the reading found beside them in aviso.
struct PareceresLidos {
    // Each entry keeps its five fields in file order, CODIGO included, since the opinions are only
    // shown and no new key replaces the old one.
    QList<QStringList> pareceres;
    QStringList recusas;
    QString aviso;
};

// Reads the whole opinions file for viewing. Throws ErroCadastro if it cannot be opened; refused
// lines do not stop it, they are passed on in recusas.
PareceresLidos LePareceres(const QString& arquivo) {
    text::RegistrosLidos lido;
    if (!text::LeArquivoRegistros(arquivo, LeiautePareceres(), lido))
        throw registros::ErroCadastro(QStringLiteral("arquivo ") + arquivo + QStringLiteral(" não pode ser aberto"));
    PareceresLidos r;
    for (const text::Registro& l : std::as_const(lido.Registros)) r.pareceres << l.Campos();
    r.recusas = lido.Recusas;
    // Skips the entries of Avisos that repeat the refusals, so that FechoPareceres does not name a
    // refused line twice.
    r.aviso = lido.Avisos.mid(lido.Recusas.size()).join(QLatin1Char('\n'));
    return r;
}

// The closing words of the view: the lines it left out, what the reading
// found.
QString FechoPareceres(const PareceresLidos& lidos) {
    // Unlike FechoMotivos, the result has no leading line break, because Button175Click shows it
    // as a message of its own; whoever appends it to other text has to add the break.
    QStringList fim;
    if (!lidos.recusas.isEmpty())
        fim << QStringLiteral("linhas recusadas, não mostradas: ") + QString::number(lidos.recusas.size()) +
                   QLatin1Char('\n') + text::ResumoRecusas(lidos.recusas);
    if (!lidos.aviso.isEmpty()) fim << lidos.aviso;
    return fim.join(QLatin1Char('\n'));
}

// Like the motives' constant, it exists for the registration it runs at start. The sample line is
// unquoted, and its five fields come back joined by "|" with the key 7 still in front.
const bool kImportacaoPareceres = text::RegistraImportacao({
    .nome = QStringLiteral("pareceres padrão: importa registros"),
    .leiaute = LeiautePareceres(),
    .cabecalho = QByteArray("\"CODIGO\";\"DESCRICAO\";\"TEXTO\";\"DEFERE\";\"TIPO_PARECER\"\r\n"),
    .linhaBoa = "7;DEFERIMENTO PADR\xC3O;Defiro o pedido, conforme o art. 5\xBA;S;13",
    .gravadoBom = QStringLiteral("7|DEFERIMENTO PADRÃO|Defiro o pedido, conforme o art. 5º|S|13"),
    .importa = text::ImportaRecusando<registros::ErroCadastro>([](const QString& arquivo, text::ResultadoImportacao& r) {
        // Same reading and same closing words as Button175Click, but without questions: every
        // opinion read goes straight into gravados.
        const PareceresLidos lidos = LePareceres(arquivo);
        r.aceito = !lidos.pareceres.isEmpty();
        r.mensagem = QString::number(lidos.pareceres.size()) + QStringLiteral(" parecer(es) lido(s)");
        if (const QString fim = FechoPareceres(lidos); !fim.isEmpty()) r.mensagem += QLatin1Char('\n') + fim;
        for (const QStringList& p : lidos.pareceres) r.gravados << p.join(QLatin1Char('|'));
    }),
});

// Servants: the registration number is typed and an alteration may change it.
void Servidores(Definicao& d) {
    // This replaces the key name the other rows leave at its default. CADASTRO is therefore not
    // among the row's columns, which are NOME and CARGO; the row gives its label, "Cadastro", in
    // the place of the key label.
    d.chave = QStringLiteral("CADASTRO");
    d.chaveDigitada = true;
    d.chaveMudaNaAlteracao = true;
}
void PareceresPadrao(Definicao& d) {
    // An addition starts at the description, an alteration at the opinion's text. Both names have
    // to be columns of the page's row in the table below.
    d.focoAdiciona = QStringLiteral("DESCRICAO");
    d.focoAltera = QStringLiteral("TEXTO");
}
// The confirm button names the operation in mixed case.
void MotivosCanc(Definicao& d) {
    // In the order of the operation codes 1, 2 and 3 given to Operacao: add, alter, delete.
    d.rotulosOkAB = {QStringLiteral("Adiciona"), QStringLiteral("Altera"), QStringLiteral("Exclui")};
}
// Titles: the statement is asked a second time, "&Retornar" closes as
// confirmed, the focus goes to the notes.
void Titulos(Definicao& d) {
    // These settings have no place in the table row, so they are made through the function named
    // as its last entry; rows without such an entry keep the defaults.
    d.perguntaComando = true;
    d.retornaConfirma = true;
    d.focoAdiciona = QStringLiteral("OBSERVACOES");
    d.focoAltera = QStringLiteral("OBSERVACOES");
}

// Shared by the pages that have no wording of their own. The text stops at an open parenthesis, so
// the invalid operation value has to be appended to it.
const char* const kErroOpPadrao = "ERRO ROTINA FrCadastrosApl::XXXXXClick: conteúdo da variável da operação inválida: (";
const char* const kPrefixoPadrao = "ERRO ROTINA FrCadastrosApl::XXXXXXXXXX: ";

// Each row names its page and grid by pointer to member, so the table can be built without a
// window; InstalaPaginas joins it to one. The entries are positional: one added or dropped in the
// middle shifts all that follow.
QList<LinhaPagina> Paginas() {
    using T = TFrCadastrosApl;
    using namespace Geralbrevanton;
    const QStringList tab2{QStringLiteral("TabSheet2"), QStringLiteral("PageControlTab2")};
    const QStringList tab14{QStringLiteral("TabSheet14"), QStringLiteral("PageControlTab14")};
    // Takes the path by value, so tab2 and tab14 stay unchanged and serve many rows: em(tab2,
    // "TabSheet2_2") gives TabSheet2, PageControlTab2, TabSheet2_2.
    const auto em = [](QStringList c, const char* folha) { return c << QString::fromLatin1(folha); };
    const QList<Coluna> descricao{Col("DESCRICAO", "DESCRIÇÃO:")};
    // Used by the cancellation motives only; the rejection motives spell out their own list
    // because their labels are written with underscores.
    const QList<Coluna> motivo{Col("DESCRICAO", "DESCRIÇÃO:"), Col("TEXTO_LEGAL", "TEXTO LEGAL:"),
                               Col("TEXTO_PARECER", "TEXTO PARECER:")};
    // Col has no argument for naoGrava, so the column is finished here. The flag marks it as not
    // written, although it stands in the column list of the titles.
    Coluna controle = Col("CONTROLE", "CONTROLE:", Literal::Inteiro);
    controle.naoGrava = true;
    // The string of control names is read by position: grid, return, add, alter, delete, view,
    // group box, confirm, give up, then where given the edits, key first. "-" marks a control
    // without a name. The Forma::C rows carry true and a view button; the others carry false and
    // "-" there. A nullptr guard means the row has no check before deletion. The tax-information
    // rows have no columns, since nothing is edited there.
    return {
        {&T::PaginaProcTipos, &T::DBGrid2, em(tab2, "TabSheet2_2"), "CADASTRO DE TIPOS DE PROCESSOS", VIST_PROC_TIPOS,
         descricao, Forma::B, false, &Tdmarquivosapl::VistCadProcTipo, &Tdmarquivosapl::MotivoNaoExcluirProcTipo, 300,
         "DBGrid2 BitBtn2 Button102 Button103 Button104 - GroupBox39 BitBtn105 BitBtn106 Edit135 Edit136", "CÓDIGO:",
         " EDITA DADOS ", "&Retorna", "&Ok", "ERRO FrCadastrosApl::EditaDados_OpProcTipo: valor do parâmetro operação (",
         kErroOpPadrao, kPrefixoPadrao},
        {&T::PaginaProcFormatos, &T::DBGrid3, em(tab2, "TabSheet2_3"), "CADASTRO DE FORMATOS DE PROCESSOS",
         VIST_PROC_FORMATOS, descricao, Forma::B, false, &Tdmarquivosapl::VistCadProcFormato, &Tdmarquivosapl::MotivoNaoExcluirProcFormato, 300,
         "DBGrid3 BitBtn3 Button108 Button109 Button110 - GroupBox41 BitBtn109 BitBtn110 Edit140 Edit141", "CÓDIGO:",
         " EDITA DADOS ", "&Retorna", "&Ok",
         "ERRO FrCadastrosApl::EditaDados_OpProcFormato: valor do parâmetro operação (", kErroOpPadrao, kPrefixoPadrao},
        {&T::PaginaProcCateg, &T::DBGrid4, em(tab2, "TabSheet2_4"), "CADASTRO DE CATEGORIAS DE PROCESSOS",
         VIST_PROC_CATEG, descricao, Forma::B, false, &Tdmarquivosapl::VistCadProcCateg, &Tdmarquivosapl::MotivoNaoExcluirProcCateg, 300,
         "DBGrid4 BitBtn4 Button111 Button112 Button113 - GroupBox42 BitBtn111 BitBtn112 Edit142 Edit143", "CÓDIGO:",
         " EDITA DADOS ", "&Retorna", "&Ok", "ERRO FrCadastrosApl::EditaDados_OpProcCateg: valor do parâmetro operação (",
         kErroOpPadrao, kPrefixoPadrao},
        {&T::PaginaTiposParecer, &T::DBGrid12, em(tab2, "TabSheet2_8"), "CADASTRO DE TIPOS DE PARECERES",
         VIST_PARECER_TIPO, {Col("DESCRICAO", "DESCRIÇÃO:"), Col("DEFERE", "DEFERE:", Literal::Caractere)}, Forma::B,
         false, &Tdmarquivosapl::VistCadParecerTipo, &Tdmarquivosapl::MotivoNaoExcluirParecTipo, 300,
         "DBGrid12 BitBtn8 Button105 Button106 Button107 - GroupBox40 BitBtn107 BitBtn108 Edit137 Edit138 Edit139",
         "CÓDIGO:", " EDITA DADOS ", "&Retorna", "&Ok",
         "ERRO FrCadastrosApl::EditaDados_OpParecTipo: valor do parâmetro operação (", kErroOpPadrao, kPrefixoPadrao},
        {&T::PaginaAutoridades, &T::DBGrid18, {QStringLiteral("TabSheet3")}, "CADASTRO DE AUTORIDADES",
         VIST_AUTORIDADES,
         {Col("NOME", "NOME:"), Col("CADASTRO", "CADASTRO:"), Col("SETOR", "SETOR:"), Col("CARGO", "CARGO:")},
         Forma::B, false, &Tdmarquivosapl::VistCadAutoridades, &Tdmarquivosapl::MotivoNaoExcluirAutoridade, 300,
         "DBGrid18 BitBtn11 Button114 Button115 Button116 - GroupBox43 BitBtn113 BitBtn114 Edit144 Edit145 Edit146 "
         "Edit147 Edit148",
         "CÓDIGO:", " EDITA DADOS ", "&Retorna", "&Ok",
         "ERRO FrCadastrosApl::EditaDados_OpVistAutor: valor do parâmetro operação (", kErroOpPadrao, kPrefixoPadrao},
        {&T::PaginaServidores, &T::DBGrid5, em(tab2, "TabSheet2_5"), "CADASTRO DE SERVIDORES DE PROCESSOS",
         VIST_SERVIDOR, {Col("NOME", "Nome"), Col("CARGO", "Cargo")}, Forma::A, false,
         &Tdmarquivosapl::VistProcServidores, &Tdmarquivosapl::MotivoNaoExcluirServidor, 0,
         "DBGrid5 BitBtn5 Button59 Button60 Button61 - GroupBoxServidores BitBtn67 BitBtn68 Edit91 Edit92 Edit93",
         "Cadastro", " dados do grupo ", "&Retorna", "&Salva",
         "ERRO FrCadastrosApl::EditaDados_OpServidor: valor do parâmetro operação (",
         "ERRO ROTINA TFrAuditorias::BitBtn18Click: conteúdo da variável da operação inválida: (",
         "ERRO ROTINA TFrCadastrosApl::BitBtn67Click: ", Servidores},
        {&T::PaginaPareceresPadrao, &T::DBGrid14, em(tab2, "TabSheet2_9"), "CADASTRO DE PARECERES PADRÃO",
         VIST_PARECERES_PADRAO,
         {Col("DESCRICAO", "DESCRIÇÃO:"), Col("TEXTO", "TEXTO:", Literal::Memo),
          Col("DEFERE", "DEFERIDO?", Literal::Caractere), Col("TIPO_PARECER", "COD. TIPO DE PARECER:", Literal::Inteiro)},
         Forma::C, true, &Tdmarquivosapl::VistCadParecPadrao, nullptr, 600,
         "DBGrid14 BitBtnRetParecPadrao ButtonAdParecPadrao ButtonAltParecPadrao ButtonExParecPadrao "
         "ButtonVerParecPadrao GroupBoxParecPadrao BitBtn134 BitBtnDesParecPadrao",
         "CÓDIGO:", " Edita dados ", "&Retorna", "&Salva",
         "ERRO void __fastcall TFrCadastrosApl::EditaDados_OpParPadrao( void ): valor do parâmetro operação (",
         "ERRO ROTINA FrCadastrosApl::BitBtn134Click: conteúdo da variável da operação inválida: (",
         "ERRO ROTINA FrCadastrosApl::BitBtn134: ", PareceresPadrao},
        {&T::PaginaMotivosCanc, &T::DBGrid48, em(tab2, "TabSheet2_12"), "CADASTRO DE MOTIVOS DE CANCELAMENTOS",
         VIST_MOTIVOS_CANC, motivo, Forma::B, false, &Tdmarquivosapl::VistCadMotivosCanc, &Tdmarquivosapl::MotivoNaoExcluirMotCanc, 300,
         "DBGrid48 BitBtnRetMotCanc ButtonAdMotCanc ButtonAltMotCanc ButtonExMotCanc - GroupBoxMotCanc BitBtn101 "
         "BitBtnDesMotCanc",
         "CÓDIGO:", " EDITA GRUPO ", "&Retorna", "&Ok",
         "ERRO FrCadastrosApl::EditaDados_OpMotCanc: valor do parâmetro operação (",
         "ERRO ROTINA FrCadastrosApl::BitBtn101Click: conteúdo da variável da operação inválida: (",
         "ERRO ROTINA FrCadastrosApl::BitBtn101Click: ", MotivosCanc},
        {&T::PaginaMotivosIndef, &T::DBGrid49, em(tab2, "TabSheet2_13"), "CADASTRO DE MOTIVOS DE INDEFERIMENTOS",
         VIST_MOTIVOS_INDEF,
         {Col("DESCRICAO", "DESCRIÇÃO:"), Col("TEXTO_LEGAL", "TEXTO_LEGAL:"), Col("TEXTO_PARECER", "TEXTO_PARECER:")},
         Forma::C, true, &Tdmarquivosapl::VistCadMotivosIndef, &Tdmarquivosapl::MotivoNaoExcluirMotIndef, 300,
         "DBGrid49 BitBtnRetMotIndef ButtonAdMotIndef ButtonAltMotIndef ButtonExMotIndef ButtonVerMotIndef "
         "GroupBoxMotIndef BitBtn116 BitBtnDesMotIndef",
         "CODIGO:", " dados do grupo ", "&Retornar", "&Salva",
         "ERRO void __fastcall TFrCadastrosApl::EditaDados_OpMotIndef( void ): valor do parâmetro operação (",
         "ERRO ROTINA FrCadastrosApl::BitBtn116Click: conteúdo da variável da operação inválida: (",
         "ERRO ROTINA FrCadastrosApl::BitBtn116: "},
        {&T::PaginaTiposAnexosParecer, &T::DBGrid19, em(tab2, "TabSheet2_11"),
         "CADASTROS DE TIPOS DE DOCUMENTOS PARA ANEXOS A PARECERES", VIST_CAD_ANEXOS, descricao, Forma::C, true,
         &Tdmarquivosapl::VistCadTiposAnexosParec, &Tdmarquivosapl::MotivoNaoExcluirTpAnexoParec, 400,
         "DBGrid19 BitBtnRetTpAnexo ButtonAdTpAnexo ButtonAltTpAnexo ButtonExTpAnexo ButtonVerTpAnexo GroupBoxTpAnexo "
         "BitBtn118 BitBtnDesTpAnexo",
         "CÓDIGO:", " EDITA DADOS ", "&Retorna", "&Ok",
         "ERRO void __fastcall TFrCadastrosApl::EditaDados_OpCadTpAnexoParecer( void ): valor do parâmetro operação (",
         "ERRO ROTINA FrCadastrosApl::BitBtn118Click: conteúdo da variável da operação inválida: (",
         "ERRO ROTINA FrCadastrosApl::BitBtn118: "},
        {&T::PaginaTitulosPareceres, &T::DBGrid47,
         {QStringLiteral("TabSheet9"), QStringLiteral("PageControlTab9"), QStringLiteral("TabSheet9_6")},
         "CADASTRO DE TÍTULOS DE PARECERES", AA020_TITULO_PARECERES,
         {Col("DESCRICAO", "DESCRIÇÃO:"), Col("OBSERVACOES", "OBSERVAÇÕES"), controle}, Forma::B, false,
         &Tdmarquivosapl::AaCadTitulosPareceres, &Tdmarquivosapl::MotivoNaoExcluirTitParecer, 300,
         "DBGrid47 BitBtnRetTitParec ButtonAdTitParec ButtonAltTitParec ButtonExTitParec - GroupBoxTitParec BitBtn98 "
         "BitBtnDesTitParec",
         "CODIGO:", " dados do grupo ", "&Retornar", "&Salva",
         "ERRO FrCadastrosApl::EditaDados_OpTitParec: valor do parâmetro operação (", kErroOpPadrao, kPrefixoPadrao,
         Titulos},
        {&T::PaginaInfFiscalTitulos, &T::DBGrid55, em(tab14, "TabSheet14_1"), "CADASTRO DE TÍTULOS DA INFORMAÇÃO FISCAL",
         QStringLiteral("AA0426_INFFIS_TITULOS"), {}, Forma::B, false, &Tdmarquivosapl::CadInfFiscalTitulos, nullptr,
         500, "DBGrid55 BitBtn136 - - - - - - -", "CÓDIGO:", " EDITA DADOS ", "&Retorna", "&Ok", "", kErroOpPadrao,
         kPrefixoPadrao},
        {&T::PaginaInfFiscalIntrod, &T::DBGrid56, em(tab14, "TabSheet14_2"),
         "CADASTRO DE INTRODUÇÕES DA INFORMAÇÃO FISCAL", QStringLiteral("AA0427_INFFIS_INTROD"), {}, Forma::B, false,
         &Tdmarquivosapl::CadInfFiscalIntrod, nullptr, 500, "DBGrid56 BitBtn137 - - - - - - -", "CÓDIGO:",
         " EDITA DADOS ", "&Retorna", "&Ok", "", kErroOpPadrao, kPrefixoPadrao},
        {&T::PaginaInfFiscalFecham, &T::DBGrid57, em(tab14, "TabSheet14_3"),
         "CADASTRO DE FECHAMENTOS DA INFORMAÇÃO FISCAL", QStringLiteral("AA0428_INFFIS_FECHAM"), {}, Forma::B, false,
         &Tdmarquivosapl::CadInfFiscalFecham, nullptr, 500, "DBGrid57 BitBtn138 - - - - - - -", "CÓDIGO:",
         " EDITA DADOS ", "&Retorna", "&Ok", "", kErroOpPadrao, kPrefixoPadrao},
    };
}

// A value of a rejection-motive line: quoted, its quotes doubled, only when
// it holds the separator, a quote or a line break, so that the import reads
// every text back as it was.
QString CampoMotivo(const QString& v) {
    // Most texts need no quoting and go out as they are. Quotes are added only where a plain value
    // would be cut or misread.
    if (!v.contains(QLatin1Char(';')) && !v.contains(QLatin1Char('"')) && !v.contains(QLatin1Char('\r')) &&
        !v.contains(QLatin1Char('\n')))
        return v;
    QString r = v;
    // The inner quotes are doubled before the outer ones are put on, otherwise the outer ones
    // would be doubled too: diz "sim"; não becomes "diz ""sim""; não".
    r.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + r + QLatin1Char('"');
}

// Qt separates filter entries with ";;". Used by the transfers of the standard opinions; the
// motives' dialogs pass no filter.
const QString kFiltroTxt = QStringLiteral("arquivos TXT (*.txt);;todos os arquivos (*.*)");

}  // namespace

// ================================================================ building

void TFrCadastrosApl::MontaPaginasVistorias() {
    // Has to come first: the code below uses the page and grid members that the table's rows point
    // to.
    cadastrosapl::InstalaPaginas(*this, Paginas());

    // The authorities sit under a heading strip of their own.
    auto* faixa = new QLabel(QStringLiteral("CADASTROS DE AUDITORIA"), PaginaAutoridades);
    faixa->setObjectName(QStringLiteral("LabelCadastrosAuditoria"));
    // Position 0 puts the strip above everything in the page. The cast result is used unchecked,
    // here and for the opinions page, so the pages must keep a QVBoxLayout as their layout.
    qobject_cast<QVBoxLayout*>(PaginaAutoridades->layout())->insertWidget(0, faixa);

    // Opinion types take the categories' double-click.
    disconnect(PaginaTiposParecer, &CadastroPagina::escolhe, this, nullptr);
    // The old connection has to go before this one is made. With no slot named, disconnect removes
    // every connection of that signal to this window, and would take this one too if the order
    // were reversed; without the disconnect both handlers would run on one double-click.
    connect(PaginaTiposParecer, &CadastroPagina::escolhe, this, [this] { DBGrid4DblClick(); });

    // Standard opinions: the memo of the current row's text under the grid,
    // in an area of adjustable height, and "<<---- Passar este".
    {
        CadastroPagina* p = PaginaPareceresPadrao;
        auto* layout = qobject_cast<QVBoxLayout*>(p->layout());
        auto* divisor = new QSplitter(Qt::Vertical, p);
        divisor->setObjectName(QStringLiteral("Splitter1"));
        // The grid leaves the page's layout before the splitter adopts it, so that only one of
        // them manages its size. It is added to the splitter ahead of the memo area, which makes
        // it the upper pane.
        layout->removeWidget(p->Grade);
        divisor->addWidget(p->Grade);
        auto* baixo = new QWidget(divisor);
        auto* lb = new QVBoxLayout(baixo);
        DBMemo1 = new QPlainTextEdit(baixo);
        DBMemo1->setObjectName(QStringLiteral("DBMemo1"));
        // The memo only mirrors the current row; the text is changed through the page's panel.
        DBMemo1->setReadOnly(true);
        auto* passa = new QPushButton(QStringLiteral("<<---- Passar este"), baixo);
        passa->setObjectName(QStringLiteral("ButtonPassarEste"));
        // In a dialog an auto-default button can answer the Enter key. Switched off, so that Enter
        // does not close the window by passing a row nobody clicked.
        passa->setAutoDefault(false);
        // The stretch gives the spare height to the memo; the button keeps its own.
        lb->addWidget(DBMemo1, 1);
        lb->addWidget(passa);
        divisor->addWidget(baixo);
        layout->addWidget(divisor, 1);
        // The button does what a double-click on the grid does: the window closes with 1, the
        // current row being the choice.
        connect(passa, &QPushButton::clicked, this, [this] { DBGrid14DblClick(); });
        // The memo lets go of the grid's row before the grid is released,
        // and follows the new query's current row once it is bound.
        p->AoLiberar = [this] {
            // The connected lambda holds a bare pointer to the query, which goes back to a pool
            // when the page is released. Left connected, the memo would follow whatever the query
            // is used for next. Disconnecting a handle that was never connected does nothing, so a
            // release before any preparation is harmless.
            disconnect(memoParecer_);
            DBMemo1->clear();
        };
        p->DepoisDePreparar = [this, p] {
            // Fetched anew on each preparation, because the page may have received another query
            // than last time. It can be null, in which case the memo is blank and nothing is
            // connected.
            fb::Query* q = p->Dados();
            // The text is shown only with an open query that has rows; in any other state the memo
            // is emptied, so it never keeps the text of an earlier row.
            const auto mostra = [this, q] {
                DBMemo1->setPlainText(text::TextoParaJanela(q && q->Active() && !q->IsEmpty()
                                          ? std::as_const(*q).FieldByName(QStringLiteral("TEXTO")).AsString()
                                          : QString()));
            };
            // Called once by hand: currentChanged tells of later moves, not of the row the list
            // already stands on.
            mostra();
            // The handle is kept for the release above. With DBMemo1 as context the connection
            // also ends if the memo is destroyed first.
            if (q) memoParecer_ = connect(q, &fb::Query::currentChanged, DBMemo1, mostra);
        };
    }

    // Cancellation motives: "&Retorna" stands after the operation buttons.
    {
        CadastroPagina* p = PaginaMotivosCanc;
        // Taken out first, so that index 3 below counts a bar without this button and falls right
        // behind add, alter and delete.
        p->BarraBotoes->removeWidget(p->BotaoRetorna);
        p->BarraBotoes->insertWidget(3, p->BotaoRetorna);
    }

    // The lists of tax-information texts are listed and picked only.
    for (CadastroPagina* p : {PaginaInfFiscalTitulos, PaginaInfFiscalIntrod, PaginaInfFiscalFecham})
        for (QPushButton* b : {p->BotaoAdiciona, p->BotaoAltera, p->BotaoExclui}) b->setVisible(false);

    // The transfers and title clicks.
    struct Extra {
        // pagina is the page whose button bar receives the button; acao is the window's handler,
        // without arguments, run on its click.
        CadastroPagina* pagina;
        const char* nome;
        const char* rotulo;
        void (TFrCadastrosApl::*acao)();
    };
    const Extra extras[] = {
        {PaginaPareceresPadrao, "Button174", "Exporta registros", &TFrCadastrosApl::Button174Click},
        {PaginaPareceresPadrao, "Button175", "Importa registros", &TFrCadastrosApl::Button175Click},
        {PaginaMotivosCanc, "Button97", "Exporta Excel", &TFrCadastrosApl::Button97Click},
        {PaginaMotivosCanc, "Button98", "Importa registros", &TFrCadastrosApl::Button98Click},
        {PaginaMotivosIndef, "Button136", "Exporta registros", &TFrCadastrosApl::Button136Click},
        {PaginaMotivosIndef, "Button137", "Importa registros", &TFrCadastrosApl::Button137Click},
    };
    for (const Extra& e : extras) {
        auto* b = new QPushButton(QString::fromUtf8(e.rotulo), e.pagina);
        b->setObjectName(QString::fromLatin1(e.nome));
        b->setAutoDefault(false);
        // Inserts before the last item of the bar, which stays last, so the buttons keep the order
        // of the table. In a bar of five items Button97 goes to index 4; the bar then has six and
        // Button98 goes to index 5.
        e.pagina->BarraBotoes->insertWidget(e.pagina->BarraBotoes->count() - 1, b);
        // Copied because the lambda outlives this function: extras is a local array, and a
        // reference to its entry would dangle by the time of the click.
        auto acao = e.acao;
        // The handlers throw ErroCadastro, and an exception must not travel through Qt's event
        // loop, so they run inside ExecutaTratando instead of being connected directly. A new
        // handler that can throw belongs in the same wrapping.
        connect(b, &QPushButton::clicked, this,
                [this, acao] { registros::ExecutaTratando([this, acao] { (this->*acao)(); }); });
    }
    // These connections give the opinions and the cancellation motives their ordering by title;
    // the number that arrives is the column's index in the grid.
    connect(DBGrid14, &ui::DBGrid::titleClicked, this,
            [this](int c) { registros::ExecutaTratando([this, c] { DBGrid14TitleClick(c); }); });
    connect(DBGrid48, &ui::DBGrid::titleClicked, this,
            [this](int c) { registros::ExecutaTratando([this, c] { DBGrid48TitleClick(c); }); });
}

// ======================================================= page preparations

void TFrCadastrosApl::PreparaTelaProcTipos(const QString& ordem) { PaginaProcTipos->PreparaTela(ordem); }
// ordem goes to the page unchanged. Within this unit it is either a column's field name, from a
// title click, or an empty string, from ImportaMotivos after its import.
void TFrCadastrosApl::PreparaTelaProcFormatos(const QString& ordem) { PaginaProcFormatos->PreparaTela(ordem); }
void TFrCadastrosApl::PreparaTelaProcCateg(const QString& ordem) { PaginaProcCateg->PreparaTela(ordem); }
void TFrCadastrosApl::PreparaTelaTiposParecer(const QString& ordem) { PaginaTiposParecer->PreparaTela(ordem); }
void TFrCadastrosApl::PreparaTelaAutoridades(const QString& ordem) { PaginaAutoridades->PreparaTela(ordem); }
void TFrCadastrosApl::PreparaTelaServidores(const QString& ordem) { PaginaServidores->PreparaTela(ordem); }
void TFrCadastrosApl::PreparaTelaMotivosCanc(const QString& ordem) { PaginaMotivosCanc->PreparaTela(ordem); }
void TFrCadastrosApl::PreparaTelaMotivosIndef(const QString& ordem) { PaginaMotivosIndef->PreparaTela(ordem); }
void TFrCadastrosApl::PreparaTelaTiposAnexosParecer(const QString& ordem) {
    PaginaTiposAnexosParecer->PreparaTela(ordem);
}
void TFrCadastrosApl::PreparaTelaTitulosPareceres(const QString& ordem) { PaginaTitulosPareceres->PreparaTela(ordem); }
void TFrCadastrosApl::PreparaTelaInfFiscalTitulos(const QString& ordem) { PaginaInfFiscalTitulos->PreparaTela(ordem); }
void TFrCadastrosApl::PreparaTelaInfFiscalIntrod(const QString& ordem) { PaginaInfFiscalIntrod->PreparaTela(ordem); }
void TFrCadastrosApl::PreparaTelaInfFiscalFecham(const QString& ordem) { PaginaInfFiscalFecham->PreparaTela(ordem); }

// This preparation also concerns the memo: the page's AoLiberar and DepoisDePreparar hooks set in
// MontaPaginasVistorias detach it from the old query and tie it to the new one.
void TFrCadastrosApl::PreparaTelaPareceresPadrao(const QString& ordem) { PaginaPareceresPadrao->PreparaTela(ordem); }
void TFrCadastrosApl::LiberaTelaPareceresPadrao() { PaginaPareceresPadrao->Libera(); }
void TFrCadastrosApl::LiberaTelaMotivosCanc() { PaginaMotivosCanc->Libera(); }
void TFrCadastrosApl::LiberaTelaMotivosIndef() { PaginaMotivosIndef->Libera(); }
void TFrCadastrosApl::LiberaTelaTitulosPareceres() { PaginaTitulosPareceres->Libera(); }

// ============================================================ the panels

void TFrCadastrosApl::EditaDados_OpProcTipo() { PaginaProcTipos->EditaDados(); }
// Forwarders to the page, where the work on the panel is done; a change of behaviour belongs in
// the page or in its table row. The tax-information pages have none, as their rows define no
// columns to edit.
void TFrCadastrosApl::EditaDados_OpProcFormato() { PaginaProcFormatos->EditaDados(); }
void TFrCadastrosApl::EditaDados_OpProcCateg() { PaginaProcCateg->EditaDados(); }
void TFrCadastrosApl::EditaDados_OpParecTipo() { PaginaTiposParecer->EditaDados(); }
void TFrCadastrosApl::EditaDados_OpVistAutor() { PaginaAutoridades->EditaDados(); }
void TFrCadastrosApl::EditaDados_OpParPadrao() { PaginaPareceresPadrao->EditaDados(); }
void TFrCadastrosApl::EditaDados_OpMotCanc() { PaginaMotivosCanc->EditaDados(); }
void TFrCadastrosApl::EditaDados_OpMotIndef() { PaginaMotivosIndef->EditaDados(); }
void TFrCadastrosApl::EditaDados_OpCadTpAnexoParecer() { PaginaTiposAnexosParecer->EditaDados(); }
void TFrCadastrosApl::EditaDados_OpTitParec() { PaginaTitulosPareceres->EditaDados(); }

// The operation codes are the same on every page: 1 adds, 2 alters, 3 deletes. They follow the
// order of the button names in the table, Button102, Button103 and Button104 for the process
// types.
void TFrCadastrosApl::Button102Click() { PaginaProcTipos->Operacao(1); }
void TFrCadastrosApl::Button103Click() { PaginaProcTipos->Operacao(2); }
void TFrCadastrosApl::Button104Click() { PaginaProcTipos->Operacao(3); }
void TFrCadastrosApl::Button108Click() { PaginaProcFormatos->Operacao(1); }
void TFrCadastrosApl::Button109Click() { PaginaProcFormatos->Operacao(2); }
void TFrCadastrosApl::Button110Click() { PaginaProcFormatos->Operacao(3); }
void TFrCadastrosApl::Button111Click() { PaginaProcCateg->Operacao(1); }
void TFrCadastrosApl::Button112Click() { PaginaProcCateg->Operacao(2); }
void TFrCadastrosApl::Button113Click() { PaginaProcCateg->Operacao(3); }
void TFrCadastrosApl::Button105Click() { PaginaTiposParecer->Operacao(1); }
void TFrCadastrosApl::Button106Click() { PaginaTiposParecer->Operacao(2); }
void TFrCadastrosApl::Button107Click() { PaginaTiposParecer->Operacao(3); }
void TFrCadastrosApl::Button114Click() { PaginaAutoridades->Operacao(1); }
void TFrCadastrosApl::Button115Click() { PaginaAutoridades->Operacao(2); }
void TFrCadastrosApl::Button116Click() { PaginaAutoridades->Operacao(3); }
void TFrCadastrosApl::Button59Click() { PaginaServidores->Operacao(1); }
void TFrCadastrosApl::Button60Click() { PaginaServidores->Operacao(2); }
void TFrCadastrosApl::Button61Click() { PaginaServidores->Operacao(3); }

// Confirms the operation begun by Operacao on the same page; the button names match the confirm
// entry of the row in the table.
void TFrCadastrosApl::BitBtn105Click() { PaginaProcTipos->Salva(); }
void TFrCadastrosApl::BitBtn109Click() { PaginaProcFormatos->Salva(); }
void TFrCadastrosApl::BitBtn111Click() { PaginaProcCateg->Salva(); }
void TFrCadastrosApl::BitBtn107Click() { PaginaTiposParecer->Salva(); }
void TFrCadastrosApl::BitBtn113Click() { PaginaAutoridades->Salva(); }
void TFrCadastrosApl::BitBtn67Click() { PaginaServidores->Salva(); }
void TFrCadastrosApl::BitBtn134Click() { PaginaPareceresPadrao->Salva(); }
void TFrCadastrosApl::BitBtn101Click() { PaginaMotivosCanc->Salva(); }
void TFrCadastrosApl::BitBtn116Click() { PaginaMotivosIndef->Salva(); }
void TFrCadastrosApl::BitBtn118Click() { PaginaTiposAnexosParecer->Salva(); }
void TFrCadastrosApl::BitBtn98Click() { PaginaTitulosPareceres->Salva(); }

// Gives up the operation on the page; the names match the entry that follows the confirm button in
// the row.
void TFrCadastrosApl::BitBtn106Click() { PaginaProcTipos->Desiste(); }
void TFrCadastrosApl::BitBtn110Click() { PaginaProcFormatos->Desiste(); }
void TFrCadastrosApl::BitBtn112Click() { PaginaProcCateg->Desiste(); }
void TFrCadastrosApl::BitBtn108Click() { PaginaTiposParecer->Desiste(); }
void TFrCadastrosApl::BitBtn114Click() { PaginaAutoridades->Desiste(); }
void TFrCadastrosApl::BitBtn68Click() { PaginaServidores->Desiste(); }

// The return buttons close with 2, which differs from the 0 a QDialog gives when dismissed and
// from the 1 of a choice. A caller has to test for 1: testing for non-zero would take a plain
// return for a picked row.
void TFrCadastrosApl::BitBtn2Click() { done(2); }
void TFrCadastrosApl::BitBtn3Click() { done(2); }
void TFrCadastrosApl::BitBtn4Click() { done(2); }
void TFrCadastrosApl::BitBtn8Click() { done(2); }
void TFrCadastrosApl::BitBtn11Click() { done(2); }
void TFrCadastrosApl::BitBtn5Click() { done(2); }
void TFrCadastrosApl::BitBtn136Click() { done(2); }
void TFrCadastrosApl::BitBtn137Click() { done(2); }
void TFrCadastrosApl::BitBtn138Click() { done(2); }

// A double-click closes with 1, meaning that the current row was chosen.
void TFrCadastrosApl::DBGrid2DblClick() { done(1); }
void TFrCadastrosApl::DBGrid3DblClick() { done(1); }
// Also runs for a double-click on the opinion types, which MontaPaginasVistorias redirects here.
void TFrCadastrosApl::DBGrid4DblClick() { done(1); }
void TFrCadastrosApl::DBGrid18DblClick() { done(1); }
void TFrCadastrosApl::DBGrid5DblClick() { done(1); }
// Also reached through the "Passar este" button under the opinions' memo.
void TFrCadastrosApl::DBGrid14DblClick() { done(1); }
void TFrCadastrosApl::DBGrid48DblClick() { done(1); }
void TFrCadastrosApl::DBGrid49DblClick() { done(1); }
void TFrCadastrosApl::DBGrid19DblClick() { done(1); }
void TFrCadastrosApl::DBGrid47DblClick() { done(1); }
void TFrCadastrosApl::DBGrid55DblClick() { done(1); }
void TFrCadastrosApl::DBGrid56DblClick() { done(1); }
void TFrCadastrosApl::DBGrid57DblClick() { done(1); }

void TFrCadastrosApl::DBGrid14TitleClick(int coluna) {
    // The clicked column's field name becomes the order: a click on the description title prepares
    // the page again with DESCRICAO.
    PreparaTelaPareceresPadrao(DBGrid14->Column(coluna).FieldName());
}

void TFrCadastrosApl::DBGrid48TitleClick(int coluna) {
    PreparaTelaMotivosCanc(DBGrid48->Column(coluna).FieldName());
}

// ============================================================= transfers

void TFrCadastrosApl::Button174Click() {
    const QString arquivo = ui::dialogs().SaveFile(QStringLiteral("Exporta registros"), Rotinasgerais::PastaExportaTxt(),
                                                   QStringLiteral("PareceresPadraoVistorias.txt"), kFiltroTxt);
    // An empty name means the dialog was cancelled, so nothing is done and nothing is said. The
    // other transfers treat it the same way.
    if (arquivo.isEmpty()) return;
    fb::Query* q = PaginaPareceresPadrao->Dados();
    // The export takes the rows of the page's own query, so the list has to be open; Dados() is
    // tested for null as well as for a closed query.
    if (!q || !q->Active()) throw registros::ErroCadastro(QStringLiteral("a lista de pareceres padrão não está aberta"));
    Rotinasgerais::ExportaDataSetTxt(arquivo, *q, false);
}

void TFrCadastrosApl::Button175Click() {
    const QString arquivo =
        ui::dialogs().OpenFile(QStringLiteral("PareceresPadraoVistorias.txt"), Rotinasgerais::PastaExportaTxt(), kFiltroTxt);
    if (arquivo.isEmpty()) return;
    // The file is only shown, a record a question: nothing is written.
    const PareceresLidos lidos = LePareceres(arquivo);
    // Each record is shown with a field per line. A No ends the viewing at once, so the closing
    // words about refused lines come only after the last record was passed.
    for (const QStringList& parecer : lidos.pareceres)
        if (!Rotinasgerais::Pergunta(parecer.join(QLatin1Char('\n')))) return;
    // Shown only when there is something to tell; a file read without remarks ends silently.
    if (const QString fim = FechoPareceres(lidos); !fim.isEmpty()) ui::dialogs().Message(fim);
}

void TFrCadastrosApl::Button97Click() {
    const QString arquivo = ui::dialogs().SaveFile(QStringLiteral("Exporta Excel"), Rotinasgerais::PastaTmp(),
                                                   QStringLiteral("ExportaMotivosCanc.csv"), QString());
    if (arquivo.isEmpty()) return;
    fb::Query* q = PaginaMotivosCanc->Dados();
    // Same condition as for the opinions: without an open list there is nothing to export, and the
    // user is told so instead of getting an empty file.
    if (!q || !q->Active()) throw registros::ErroCadastro(QStringLiteral("a lista de motivos não está aberta"));
    Rotinasgerais::ExportaCsv(arquivo, *q, false);
}

void TFrCadastrosApl::Button98Click() {
    const QString arquivo =
        ui::dialogs().OpenFile(QStringLiteral("ExportaMotivosCanc.csv"), Rotinasgerais::PastaTmp(), QString());
    if (arquivo.isEmpty()) return;
    // true means the file may begin with the export's heading and that each line is put to the
    // user before it is written.
    ImportaMotivos(PaginaMotivosCanc, arquivo, true);
}

void TFrCadastrosApl::Button136Click() {
    const QString arquivo = ui::dialogs().SaveFile(QStringLiteral("Exporta registros"), Rotinasgerais::PastaTmp(),
                                                   QStringLiteral("DadosMotivosIndefere.txt"), QString());
    if (arquivo.isEmpty()) return;
    fb::Query* q = PaginaMotivosIndef->Dados();
    if (!q || !q->Active()) throw registros::ErroCadastro(QStringLiteral("a lista de motivos não está aberta"));
    // ListaAux is a member of the window, so lines left from an earlier use have to be cleared or
    // they would end up in this file.
    ListaAux.clear();
    // Walks the same query the grid shows, so the current row moves along with the export.
    for (q->First(); !q->Eof(); q->Next()) {
        QStringList valores;
        // The order is that of the keyed layout without heading, which is how Button137Click reads
        // the file back; no heading line is written. A record gives, for example, 7;AÇÃO
        // FISCAL;Art. 5º;Indeferido.
        for (const char* c : {"CODIGO", "DESCRICAO", "TEXTO_LEGAL", "TEXTO_PARECER"})
            valores << CampoMotivo(std::as_const(*q).FieldByName(QLatin1String(c)).AsString());
        ListaAux << valores.join(QLatin1Char(';'));
    }
    // After the loop the query stands past its last row; this puts it back on the first. The row
    // the user had selected before is not restored.
    q->First();
    Rotinasgerais::GravaLinhasTexto(arquivo, ListaAux);
    ui::dialogs().Message(QStringLiteral("registros exportado para ") + arquivo);
}

void TFrCadastrosApl::Button137Click() {
    const QString arquivo =
        ui::dialogs().OpenFile(QStringLiteral("DadosMotivosIndefere.txt"), Rotinasgerais::PastaTmp(), QString());
    if (arquivo.isEmpty()) return;
    // false means the old key comes first, no heading is expected, and the lines are written
    // without a question for each.
    ImportaMotivos(PaginaMotivosIndef, arquivo, false);
}

// Imports a motives file into the page's table, in the order read, check, draw keys and ask,
// write, refresh. Each step relies on the one before: a file problem shows before any key is
// drawn, and the questions are over before the writing starts.
void TFrCadastrosApl::ImportaMotivos(CadastroPagina* pagina, const QString& arquivo, bool exportacaoCsv) {
    // The whole file is read and every line checked before anything is
    // written; the lines the user keeps are written in one transaction, so
    // a failure leaves the table as it was.
    // A refused line (an open quote, a text past its column, a field too
    // many, a NUL) is left out and named in the closing words.
    const QString tabela = pagina->definicao().tabela;
    const MotivosLidos lidos = LeMotivos(arquivo, exportacaoCsv);
    using Registro = Motivo;
    // The variable has the same name as the namespace; registros::ErroCadastro below still works
    // because only namespaces and types are looked up before "::". It refers into lidos, which
    // therefore has to live as long as the loops.
    const QList<Registro>& registros = lidos.motivos;

    const QStringList colunas{QStringLiteral("DESCRICAO"), QStringLiteral("TEXTO_LEGAL"), QStringLiteral("TEXTO_PARECER")};
    Tdmarquivosapl& dm = ModuloAplicacao();
    // Checked before both are dereferenced for the command below.
    if (!dm.db() || !dm.tr()) throw registros::ErroCadastro(QStringLiteral("banco de dados da aplicação não está aberto"));
    // The transaction has to be running before the command is built on it and asked for its column
    // widths.
    dm.tr()->EnsureStarted();
    // Only the table name is joined into the statement, and it comes from the page's definition;
    // what the file holds goes in as bound values.
    fb::BoundCommand insere(*dm.db(), *dm.tr(),
                            QStringLiteral("INSERT INTO ") + tabela +
                                QStringLiteral(" (CODIGO, DESCRICAO, TEXTO_LEGAL, TEXTO_PARECER) VALUES (?, ?, ?, ?)"));
    for (const Registro& r : std::as_const(registros))
        for (int c = 0; c < 3; ++c) {
            // Parameter 0 is CODIGO, so text c of the record is parameter c + 1.
            const int largura = insere.TextWidth(c + 1);
            // Measured against the table's real column, where the layout only knows its own limit
            // of 1000. A text over the layout's limit costs just its line; one over the column
            // stops the whole import, before any key is drawn. A width of zero or less is taken as
            // no known limit and is not checked.
            if (largura > 0 && r.campos[c].size() > largura)
                throw registros::ErroCadastro(QStringLiteral("linha ") + QString::number(r.linha) + QStringLiteral(": ") +
                                              colunas[c] + QStringLiteral(" com ") + QString::number(r.campos[c].size()) +
                                              QStringLiteral(" caracteres, mais que os ") + QString::number(largura) +
                                              QStringLiteral(" da coluna; nada foi gravado"));
        }

    // Cancellation motives: every line takes its key and its question before
    // anything is written; a line answered No leaves its key unused.
    QList<Registro> escolhidos;
    // Works on a copy, since the list read from the file is const; the copy carries the new key
    // into escolhidos.
    for (Registro r : std::as_const(registros)) {
        // Drawn before the question because the statement shown to the user contains it, and the
        // row is later written with this same key.
        r.chave = dm.ProximoCodigo(tabela);
        if (exportacaoCsv) {
            // This statement is only text for the question and is never executed; the row is
            // written by insere. If the columns change, both have to be changed, or the user would
            // confirm something other than what is stored.
            ListaComando.clear();
            ListaComando << QStringLiteral("INSERT INTO ") + tabela << QStringLiteral("(") << QStringLiteral("CODIGO,")
                         << QStringLiteral("DESCRICAO,") << QStringLiteral("TEXTO_LEGAL,") << QStringLiteral("TEXTO_PARECER")
                         << QStringLiteral(")") << QStringLiteral("VALUES (") << QString::number(r.chave) + QLatin1Char(',')
                         << Rotinasgerais::TrataStringFirebird(r.campos[0]) + QLatin1Char(',')
                         << Rotinasgerais::TrataStringFirebird(r.campos[1]) + QLatin1Char(',')
                         << Rotinasgerais::TrataStringFirebird(r.campos[2]) << QStringLiteral(")");
            // A No skips this one line and goes on to the next, unlike the view of the opinions,
            // where it ends everything.
            if (!Rotinasgerais::Pergunta(ListaComando.join(QLatin1Char('\n')))) continue;
        }
        escolhidos << r;
    }
    const auto valor = [](const QString& t) {
        // A text of nothing but blanks goes in as an empty fb::Value rather than as a string of
        // spaces. Trimming serves only this test: any other text is stored with its outer spaces
        // kept.
        return Rotinasgerais::Trim(t).isEmpty() ? fb::Value() : fb::Value(fb::Value::Storage(t));
    };
    // The rows go in as one unit that waits within a bound beside another
    // program's open write; the waiting window's "Cancela" leaves the
    // register as it was.
    dm.UnidadeComEspera(QStringLiteral("arquivo ") + arquivo + QStringLiteral(" não importado"), [&] {
        // By now keys, widths and answers are settled, so the unit contains only the inserts and
        // no question of this routine holds the transaction open.
        for (const Registro& r : std::as_const(escolhidos))
            insere.Execute({fb::Value(fb::Value::Storage(int64_t(r.chave))), valor(r.campos[0]), valor(r.campos[1]),
                            valor(r.campos[2])});
    });
    // Prepared again only after the unit has ended, so that the grid shows the new rows; the empty
    // string asks for no particular order.
    pagina->PreparaTela(QString());
    ui::dialogs().Message(QStringLiteral("registros importados de ") + arquivo + FechoMotivos(lidos));
}
