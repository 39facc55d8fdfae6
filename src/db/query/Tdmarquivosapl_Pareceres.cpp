// Query operations of the application module over the registers of the
// inspection work: the small registers that classify processes and
// opinions, the opinions of a process, partners, service orders, annex
// dividers and the annex tree, the ZUF import records, and the intimation
// register with its catalogue of documents and books.
//
// Every operation is a row of the table below (its name, its failure style
// and its default order) and runs in the module's query frame. Codes enter
// the SQL only as checked whole numbers, texts only as literals with their
// apostrophes doubled, an order text only as a list of columns.

#include "db/query/Tdmarquivosapl.h"

#include "records/Geralbrevanton.h"
#include "common/Rotinasfirebird.h"
#include "common/Rotinasgerais.h"
#include "common/TFrMensBrevanton2.h"
#include "common/RotinasConsulta.h"
#include "db/query/TdmarquivosaplFormas.h"

#include <QRegularExpression>

using consulta::CodigoSql;
using consulta::ErroConsulta;
using consulta::Selecao;
using namespace Geralbrevanton;
using namespace aplformas;

namespace {

// Every operation of this file; the ones marked "own steps" use the style
// inside steps of their own.
const Membro kMembros[] = {
    {"VistCadMotivosCanc", Estilo::B, "ORDER BY CODIGO"},
    {"VistCadMotivosIndef", Estilo::B, "ORDER BY CODIGO"},
    {"VistCadProcTipo", Estilo::B, "ORDER BY CODIGO"},
    {"VistCadProcFormato", Estilo::B, "ORDER BY CODIGO"},
    {"VistCadProcCateg", Estilo::B, "ORDER BY CODIGO"},
    {"VistCadParecerTipo", Estilo::B, "ORDER BY CODIGO"},
    {"VistCadAutoridades", Estilo::B, "ORDER BY CODIGO"},
    {"VistCadParecPadrao", Estilo::C, "ORDER BY CODIGO"},
    {"VistCadTiposAnexosParec", Estilo::C, "ORDER BY CODIGO"},
    {"AbreDocExigGrupos", Estilo::CMais, "ORDER BY CODIGO"},
    {"AbreDocExigItens", Estilo::CMais, "ORDER BY CODIGO"},
    {"AbreCadSocios", Estilo::CMais, "ORDER BY CPF_CNPJ"},
    {"AaCadOrgaos", Estilo::AMais, "ORDER BY QUZ,MURZA"},
    {"AaCadTitulosPareceres", Estilo::B, ""},
    {"VistCsCadAutoridades", Estilo::B, ""},
    {"TemAnexosAoParecer", Estilo::A, ""},
    {"OsAplJaCadastrada", Estilo::CMais, ""},
    {"MotivoNaoExcluirProcVist", Estilo::A, ""},
    {"ObtemDadosCadSocio", Estilo::CMais, ""},
    {"ObtemCadDivisoriaAnexo", Estilo::B, ""},      // own steps
    {"Zuf_CsIdArqZuf", Estilo::A, ""},              // own steps
    {"Zuf_IdArqZufJaImportado", Estilo::A, ""},     // own steps
    {"VistProcParecer", Estilo::A, ""},
    {"VistPareceresProcesso", Estilo::A, "ORDER BY CODIGO"},
    {"VistRelatIntimaVist", Estilo::A, ""},
    {"VistParecerAntigo", Estilo::A, ""},
    {"VistAnexosParecer3", Estilo::A, ""},
    {"VistProcessosCadPadrao", Estilo::A, "ORDER BY A.CODIGO"},
    {"AbreCadSociosProc", Estilo::CMais, "ORDER BY B.NOME"},
    {"CsAnexosPaf", Estilo::C, "ORDER BY C.N_ORDEM, B.N_ORDEM, A.N_ORDEM"},
    {"CsAaIntimaCad", Estilo::A, "ORDER BY CODIGO"},
    {"CsAaIntimaItens", Estilo::A, "ORDER BY A.ORDEM"},
    {"AaItensIntimaParaArrec", Estilo::B, ""},      // own steps
    {"CsAaIntimaPadraoItens", Estilo::A, "ORDER BY A.CODIGO_INTIMA, A.CODIGO_DOCLIVRO"},
    {"AaIntimacaoPadraoCad", Estilo::AMais, "ORDER BY CODIGO"},
    {"AaTextosIntimaSalvos", Estilo::B, "ORDER BY 1"},
    {"CsAaIntimaDocGrupo", Estilo::A, "ORDER BY CODIGO"},
    {"CsAaIntimaDocSubGrupo", Estilo::A, "ORDER BY CODIGO"},
    {"CsAaIntimaDocItem", Estilo::A, "ORDER BY CODIGO"},
    {"AaCsCadDoctosIntima", Estilo::A, "ORDER BY COD_GRUPO, COD_SUBGRUPO, CODIGO"},
    {"DoctoIntimaJaInserido", Estilo::B, ""},
    {"InsereDoctoIntima", Estilo::B, ""},           // own steps
    {"ObtemIntimaDocLivItem", Estilo::C, ""},       // own steps
};

// Ties the shared lookup to this file's table. The call is qualified because this one-argument
// overload hides the two-argument one inside the namespace. The name passed must be spelled
// exactly as in its row of kMembros.
const Membro& Linha(const char* nome) { return aplformas::Linha(kMembros, nome); }

// The same name picks the row, and with it the failure style, and is handed on as the operation's
// name. Changing how an operation reports its failures is therefore an edit in kMembros and not in
// the method.
consulta::Operacao Op(const char* nome) { return OperacaoDoEstilo(Linha(nome).estilo, nome); }

// Rows with no order of their own hold "", which becomes an empty text here. The methods built on
// those rows pass no order to Consulta at all.
QString OrdemPadrao(const char* nome) { return QLatin1String(Linha(nome).ordemPadrao); }

// A text value as a quoted literal; an empty one as the empty literal (a
// comparison with NULL would match nothing, not even the empty text).
QString Literal(const QString& valor) {
    // isEmpty is true for a null QString as well, so null and empty texts both give ''. A text
    // made only of blanks is not empty and is quoted as it stands, so a method that wants it
    // trimmed must do so before calling.
    return valor.isEmpty() ? QStringLiteral("''") : Rotinasgerais::TrataStringFirebird(valor);
}

// A text without spaces and control characters at either end.
QString Aparado(const QString& valor) {
    // The limit of 32 takes off the space and every control character below it, while trimmed()
    // would leave controls such as NUL and would also remove Unicode spaces. For a blank, "12/3"
    // and a tab, i stops at 1 and f at 5, which keeps the four characters "12/3".
    qsizetype i = 0, f = valor.size();
    while (i < f && valor.at(i).unicode() <= 32) ++i;
    while (f > i && valor.at(f - 1).unicode() <= 32) --f;
    // The second loop stops at i, so the length f - i is never negative. A text of blanks alone
    // ends with i equal to f and gives an empty result.
    return valor.mid(i, f - i);
}

// Raises the pool's text when no pair is free: the operations with steps of
// their own take it before their guarded part, as the frame does.
void ExigePar(consulta::QueryPool& pool) {
    // The pair found is only tested here and not kept. Both callers run this before their try, so
    // the exhaustion text leaves them without the prefix and the report that their catch blocks
    // add to other errors.
    if (!pool.PegaQueryGenericoVazio()) throw ErroConsulta(consulta::TextoPoolEsgotado());
}

}  // namespace

// ============================================================ register lists

#define BREV_LISTA(METODO, TABELA)                                                                       \
    ui::DataSource* Tdmarquivosapl::METODO(const QString& ordem) {                                        \
        return Consulta(Op(#METODO), [](QStringList& l) { Todos(l, TABELA); }, ordem, OrdemPadrao(#METODO)); \
    }

// The macro turns the method's name into its key with #METODO, so each name in these lines must
// match a row of kMembros. Style and default order come from that row, which is why lists of
// styles B, C, CMais and AMais can share one body. A further plain register needs its row as well
// as its line here.
BREV_LISTA(VistCadMotivosCanc, VIST_MOTIVOS_CANC)
BREV_LISTA(VistCadMotivosIndef, VIST_MOTIVOS_INDEF)
BREV_LISTA(VistCadProcTipo, VIST_PROC_TIPOS)
BREV_LISTA(VistCadProcFormato, VIST_PROC_FORMATOS)
BREV_LISTA(VistCadProcCateg, VIST_PROC_CATEG)
BREV_LISTA(VistCadParecerTipo, VIST_PARECER_TIPO)
BREV_LISTA(VistCadAutoridades, VIST_AUTORIDADES)
BREV_LISTA(VistCadParecPadrao, VIST_PARECERES_PADRAO)
BREV_LISTA(VistCadTiposAnexosParec, VIST_CAD_ANEXOS)
BREV_LISTA(AbreDocExigGrupos, AA0100_DOC_EXIG_GR)
BREV_LISTA(AbreCadSocios, AA0110_CAD_SOCIOS)
BREV_LISTA(AaCadOrgaos, AA001_CADORGAOS)

#undef BREV_LISTA

ui::DataSource* Tdmarquivosapl::AbreDocExigItens(const QString& codGrupo, const QString& ordem) {
    // Lists the items of one group. The group is a required filter here, unlike the optional
    // parent filter of CsAaIntimaDocSubGrupo and CsAaIntimaDocItem.
    return Consulta(
        Op("AbreDocExigItens"),
        [&](QStringList& l) {
            // The code is checked before the first line is added, so a refused code leaves no
            // half-built statement behind. It runs inside the fill step, so the refusal is raised
            // while the operation is under way and not ahead of it.
            const QString g = CodigoSql(codGrupo, QStringLiteral("código do grupo"));
            Todos(l, AA0101_DOC_EXIG_IT);
            l << QStringLiteral("WHERE CODIGO_GR = ") + g;
        },
        ordem, OrdemPadrao("AbreDocExigItens"));
}

// The two unordered lists: their argument is not used, so no order line.
ui::DataSource* Tdmarquivosapl::AaCadTitulosPareceres(const QString&) {
    // Without ORDER BY the server may return the rows in any sequence, so a caller must not rely
    // on the one it happens to see.
    return Consulta(Op("AaCadTitulosPareceres"), [](QStringList& l) { Todos(l, AA020_TITULO_PARECERES); });
}

// Reads the same table as VistCadAutoridades, under another failure style and without its default
// order by CODIGO. The unnamed parameter keeps the signature, but whatever is passed in it has no
// effect.
ui::DataSource* Tdmarquivosapl::VistCsCadAutoridades(const QString&) {
    return Consulta(Op("VistCsCadAutoridades"), [](QStringList& l) { Todos(l, VIST_AUTORIDADES); });
}

// ================================================ existence, value, record

bool Tdmarquivosapl::TemAnexosAoParecer(const QString& codParecer) {
    // Only the presence of a row matters to the answer, so the key column alone is selected and no
    // value of it is read here.
    return Existe(Op("TemAnexosAoParecer"), [&](QStringList& l) {
        const QString c = CodigoSql(codParecer, QStringLiteral("código do parecer"));
        l << QStringLiteral("SELECT CODIGO FROM ") + VIST_PARECER_ANEXOS3;
        l << QStringLiteral("WHERE CODPARECER = ") + c;
    });
}

// Looks the order up by its own key CODIGO in AA101_OSAPL, the column that the process queries
// below join to A.OS.
bool Tdmarquivosapl::OsAplJaCadastrada(const QString& codOs) {
    return Existe(Op("OsAplJaCadastrada"), [&](QStringList& l) {
        const QString c = CodigoSql(codOs, QStringLiteral("código da OS"));
        Todos(l, AA101_OSAPL);
        l << QStringLiteral("WHERE CODIGO = ") + c;
    });
}

// Returns a reason code and not a flag: 1 when opinions remain, 2 when partners remain, 0 when
// neither table holds the number. A process with both gives 1, because the opinions are asked
// first and the second query is then not run.
int Tdmarquivosapl::MotivoNaoExcluirProcVist(const QString& numero) {
    // The opinions and the partners of a process are keyed by its number
    // alone: deleting it while they remain would hand them to the next
    // process registered under that number.
    const auto tem = [&](const QString& tabela) {
        // Each call is a separate existence query under the same operation name, so a failure on
        // either table is reported as this method's. The table name is joined in without quoting
        // and comes only from the two constants below.
        return Existe(Op("MotivoNaoExcluirProcVist"), [&](QStringList& l) {
            l << QStringLiteral("SELECT FIRST 1 CODIGO FROM ") + tabela;
            l << QStringLiteral("WHERE NUMERO_TALPO = ") + Literal(numero);
        });
    };
    if (tem(VIST_PROC_PARECERES)) return 1;
    if (tem(VX001_PROC_SOC)) return 2;
    return 0;
}

// Fetches one partner by document number. When no row matches, the record comes back just as it
// was constructed, so the caller has to tell "not found" from the record itself.
TInfCadSocio Tdmarquivosapl::ObtemDadosCadSocio(const QString& cpfCnpj) {
    TInfCadSocio socio;
    Leitura(
        Op("ObtemDadosCadSocio"),
        [&](QStringList& l) {
            // The number goes through DigitosSql and not Literal, and no apostrophes are added
            // around it here.
            const QString n = consulta::DigitosSql(cpfCnpj);
            Todos(l, AA0110_CAD_SOCIOS);
            l << QStringLiteral("WHERE CPF_CNPJ = ") + n;
        },
        [&](fb::Query& q) {
            // Only the current row is loaded and the result is not walked. The Eof test keeps
            // CarregaDados from reading fields of an empty result.
            if (!q.Eof()) socio.CarregaDados(q);
        });
    return socio;
}

TInfCadDivisoriaAnexos Tdmarquivosapl::ObtemCadDivisoriaAnexo(const QString& codigo) {
    // Style B, but the raised text carries the message twice: the shown text
    // and the message once more.
    TInfCadDivisoriaAnexos divisoria;
    // Stands before the try so that an exhausted pool does not pass through the catch below, which
    // would report it and double its message.
    ExigePar(pool());
    // Declared outside the try because the catch reports it. If CodigoSql refuses the code, the
    // copy below is never reached and the report goes out with an empty list.
    QStringList linhas;
    try {
        // OperacaoU is passed in place of the table's style because the catch composes the text
        // itself. Using Op here would bring the row's own style in as well.
        Leitura(
            consulta::OperacaoU(),
            [&](QStringList& l) {
                const QString c = CodigoSql(codigo, QStringLiteral("código da divisória"));
                Todos(l, AA_021DIV_ANEXOS);
                l << QStringLiteral("WHERE CODIGO = ") + c;
                // Copied once the last line is in and before the query runs, so a failure on
                // opening can still be reported with its full statement.
                linhas = l;
            },
            [&](fb::Query& q) {
                if (!q.Eof()) divisoria.CarregaDados(q);
            });
    } catch (const std::exception& e) {
        // With a message M and the prefix P of FormaB, the report shows P M and the raised error
        // carries P M M. Reporting comes first, since nothing after the throw would run.
        const QString msg = consulta::TextoDoErro(e);
        const QString texto = FormaB("ObtemCadDivisoriaAnexo") + msg;
        TFrMensBrevanton2::Relata(texto, linhas);
        throw ErroConsulta(texto + msg);
    }
    return divisoria;
}

// Hands the result back still open for the caller to release, as Zuf_IdArqZufJaImportado does with
// FechaQueryGenerico.
ui::DataSource* Tdmarquivosapl::Zuf_CsIdArqZuf(const QString& identificador) {
    ExigePar(pool());
    // The statement is built ahead of the try so that the query and the error report use the same
    // lines. The identifier is compared as text, with its blanks kept.
    const QStringList linhas{QStringLiteral("SELECT * FROM ") + ZUF01_ID_ARQ_ZUF,
                             QStringLiteral("WHERE CAMPO_ID = ") + Literal(identificador)};
    try {
        return Consulta(consulta::OperacaoU(), [&](QStringList& l) { l << linhas; });
    } catch (const std::exception& e) {
        // The statement alone first, then style A.
        TFrMensBrevanton2::RelataDetalhe(linhas.join(QLatin1Char('\n')), QString());
        // This text starts with this method's name. When the call came from
        // Zuf_IdArqZufJaImportado, the error is caught there once more and that method's own
        // prefix goes in front.
        throw ErroConsulta(FormaA("Zuf_CsIdArqZuf") + consulta::TextoDoErro(e));
    }
}

// Answers with the stored identifier and not with a flag: an empty text means that no row was
// found, or that the row's field gives an empty text.
QString Tdmarquivosapl::Zuf_IdArqZufJaImportado(const QString& identificador) {
    QString campo;
    // Stays null until the query has returned, which is how the catch knows whether there is a
    // pair to give back. A failure inside Zuf_CsIdArqZuf leaves nothing to release here.
    ui::DataSource* ds = nullptr;
    try {
        ds = Zuf_CsIdArqZuf(identificador);
        fb::Query& q = *ds->DataSet();
        q.First();
        // The value is copied into campo before the pair is released, because the field can be
        // read only while its dataset is open on the row.
        if (!q.Eof()) campo = q.FieldByName(QStringLiteral("CAMPO_ID")).AsString();
        FechaQueryGenerico(ds);
    } catch (const std::exception& e) {
        if (ds) FechaQueryGenerico(ds);
        throw ErroConsulta(FormaA("Zuf_IdArqZufJaImportado") + consulta::TextoDoErro(e));
    }
    return campo;
}

// ==================================================== processes and opinions

ui::DataSource* Tdmarquivosapl::VistProcParecer(const QString& codParecer) {
    // Gathers one opinion with its process, contributor, server and authority into a single row.
    // The letters are local to this statement: in VistRelatIntimaVist, for example, B is the
    // contributor and F the server, so a column cannot be moved between the two lists unchanged.
    return Consulta(Op("VistProcParecer"), [&](QStringList& l) {
        const QString c = CodigoSql(codParecer, QStringLiteral("código do parecer"));
        // The plain name CODIGO belongs to the service order (F), while the opinion's key is
        // returned as CODPARECER. In the same way CARGO is the server's and CARGO_AUTORID the
        // authority's. Renaming one of these aliases changes what code reading by name receives.
        Selecao(l, {
                       QStringLiteral("A.NUMERO_TALPO"),
                       QStringLiteral("G.NOME NOME_CONTRIBUINTE"),
                       QStringLiteral("A.SERVIDOR"),
                       QStringLiteral("B.NOME NOME_DO_SERVIDOR"),
                       QStringLiteral("G.CNPJ"),
                       QStringLiteral("G.INSCRICAO"),
                       QStringLiteral("C.DESCRICAO CATEGORIA_PROCESSO"),
                       QStringLiteral("D.DESCRICAO TIPO_DE_PROCESSO"),
                       QStringLiteral("E.DESCRICAO FORMATO_PROCESSO"),
                       QStringLiteral("A.CATEGORIA"),
                       QStringLiteral("F.CODIGO"),
                       QStringLiteral("F.DATA"),
                       QStringLiteral("F.PERIODO_INI PERIODO_FISC_INI"),
                       QStringLiteral("F.PERIODO_FIM PERIODO_FISC_FIM"),
                       QStringLiteral("A.TIPO"),
                       QStringLiteral("A.FORMATO"),
                       QStringLiteral("A.OS"),
                       QStringLiteral("A.CONTRIBUINTE"),
                       QStringLiteral("X.PARECER_DATA"),
                       QStringLiteral("X.PARECER_TIPO"),
                       QStringLiteral("I.DESCRICAO TIPO_PARECER"),
                       QStringLiteral("X.PARECER_FOLHA"),
                       QStringLiteral("X.PARECER_CODAUTORID"),
                       QStringLiteral("H.CARGO CARGO_AUTORID"),
                       QStringLiteral("X.PARECER_TEXTO"),
                       QStringLiteral("X.CODIGO CODPARECER"),
                       QStringLiteral("B.CADASTRO"),
                       QStringLiteral("B.CARGO"),
                       QStringLiteral("G.END_LOGRAD_TIPO"),
                       QStringLiteral("G.END_LOGRAD_NOME"),
                       QStringLiteral("G.END_NUMERO"),
                       QStringLiteral("G.END_BAIRRO"),
                       QStringLiteral("G.END_CEP"),
                       QStringLiteral("G.END_CODIGO"),
                       QStringLiteral("G.END_MUNICIPIO"),
                       QStringLiteral("G.END_UF"),
                       QStringLiteral("G.DDD"),
                       QStringLiteral("G.FONES"),
                       QStringLiteral("G.NOME_FANTASIA"),
                       QStringLiteral("G.EMAIL"),
                       QStringLiteral("G.ATIVIDADE_DESCR"),
                       QStringLiteral("G.END_COMPLEM"),
                       QStringLiteral("X.PARECER_CODTITULO"),
                       QStringLiteral("J.DESCRICAO PARECER_TITULO"),
                   });
        l << Tabela(VIST_PROC_PARECERES, "X");
        Junta(l, VIST_PROC_CAD2, "A", "A.NUMERO_TALPO = X.NUMERO_TALPO");
        Junta(l, VIST_SERVIDOR, "B", "B.CADASTRO = A.SERVIDOR");
        Junta(l, VIST_PROC_CATEG, "C", "C.CODIGO = A.CATEGORIA");
        Junta(l, VIST_PROC_TIPOS, "D", "D.CODIGO = A.TIPO");
        Junta(l, VIST_PROC_FORMATOS, "E", "E.CODIGO = A.FORMATO");
        Junta(l, AA101_OSAPL, "F", "F.CODIGO = A.OS");
        Junta(l, AA000_CADCONTRIB, "G", "G.INSCRICAO = A.CONTRIBUINTE");
        Junta(l, VIST_AUTORIDADES, "H", "H.CODIGO = X.PARECER_CODAUTORID");
        Junta(l, VIST_PARECER_TIPO, "I", "I.CODIGO = X.PARECER_TIPO");
        Junta(l, AA020_TITULO_PARECERES, "J", "J.CODIGO = X.PARECER_CODTITULO");
        // The code stands between apostrophes here, unlike in the other filters by code. It has
        // passed CodigoSql, so it can hold no apostrophe of its own: code 15 gives WHERE X.CODIGO
        // = '15'.
        l << QStringLiteral("WHERE X.CODIGO = '") + c + QLatin1Char('\'');
    });
}

// Lists the opinions of one process, with the codes of authority, type and title beside their
// descriptions. Both are returned so that a caller can show the text and still keep the key.
ui::DataSource* Tdmarquivosapl::VistPareceresProcesso(const QString& numero, const QString& ordem) {
    return Consulta(
        Op("VistPareceresProcesso"),
        [&](QStringList& l) {
            Selecao(l, {
                           QStringLiteral("A.CODIGO"),
                           QStringLiteral("A.PARECER_DATA"),
                           QStringLiteral("A.PARECER_TIPO"),
                           QStringLiteral("A.PARECER_TEXTO"),
                           QStringLiteral("H.CARGO CARGO_AUTORID"),
                           QStringLiteral("I.DESCRICAO TIPO_PARECER"),
                           QStringLiteral("A.PARECER_FOLHA"),
                           QStringLiteral("A.PARECER_CODAUTORID"),
                           QStringLiteral("A.PARECER_CODTITULO"),
                           QStringLiteral("J.DESCRICAO TITULO_PARECER"),
                       });
            l << Tabela(VIST_PROC_PARECERES, "A");
            Junta(l, VIST_AUTORIDADES, "H", "H.CODIGO = A.PARECER_CODAUTORID");
            Junta(l, VIST_PARECER_TIPO, "I", "I.CODIGO = A.PARECER_TIPO");
            Junta(l, AA020_TITULO_PARECERES, "J", "J.CODIGO = A.PARECER_CODTITULO");
            // The number is trimmed with Aparado before it is quoted. A blank number becomes ''
            // and so matches only rows whose number is blank; it does not lift the filter, as it
            // does in AbreCadSociosProc.
            l << QStringLiteral("WHERE A.NUMERO_TALPO = ") + Literal(Aparado(numero));
        },
        ordem, OrdemPadrao("VistPareceresProcesso"));
}

// Starts from the process and not from an opinion, so it does not need any opinion to exist in
// VIST_PROC_PARECERES.
ui::DataSource* Tdmarquivosapl::VistRelatIntimaVist(const QString& numero) {
    return Consulta(Op("VistRelatIntimaVist"), [&](QStringList& l) {
        // CODIGO is the service order's key, read from C, and A.OS is the value the process holds
        // for it. The category and the type appear both as codes and as descriptions, but the
        // format only as its code, since its table is not joined.
        Selecao(l, {
                       QStringLiteral("A.NUMERO_TALPO"),
                       QStringLiteral("B.NOME NOME_CONTRIBUINTE"),
                       QStringLiteral("B.CNPJ"),
                       QStringLiteral("B.INSCRICAO"),
                       QStringLiteral("A.SERVIDOR"),
                       QStringLiteral("C.CODIGO"),
                       QStringLiteral("F.CADASTRO"),
                       QStringLiteral("F.NOME NOME_DO_SERVIDOR"),
                       QStringLiteral("F.CARGO"),
                       QStringLiteral("D.DESCRICAO CATEGORIA_PROCESSO"),
                       QStringLiteral("E.DESCRICAO TIPO_PROCESSO"),
                       QStringLiteral("A.CATEGORIA"),
                       QStringLiteral("A.TIPO"),
                       QStringLiteral("A.FORMATO"),
                       QStringLiteral("A.OS"),
                       QStringLiteral("A.CONTRIBUINTE"),
                   });
        l << Tabela(VIST_PROC_CAD2, "A");
        Junta(l, AA000_CADCONTRIB, "B", "B.INSCRICAO = A.CONTRIBUINTE");
        Junta(l, AA101_OSAPL, "C", "C.CODIGO = A.OS");
        Junta(l, VIST_PROC_CATEG, "D", "D.CODIGO = A.CATEGORIA");
        Junta(l, VIST_PROC_TIPOS, "E", "E.CODIGO = A.TIPO");
        Junta(l, VIST_SERVIDOR, "F", "F.CADASTRO = A.SERVIDOR");
        l << QStringLiteral("WHERE A.NUMERO_TALPO = ") + Literal(numero);
    });
}

// Reads the opinion fields kept in the process row itself, not those in VIST_PROC_PARECERES.
ui::DataSource* Tdmarquivosapl::VistParecerAntigo(const QString& numero) {
    return Consulta(Op("VistParecerAntigo"), [&](QStringList& l) {
        // CONVERTIDOS is counted for each process row: with three opinions under the number, two
        // of them with CONTROLE = 1, it is 2, and with none it is 0, never NULL. The subquery
        // spells the table name out instead of using the constant, so a renamed table has to be
        // changed here too.
        Selecao(l, {
                       QStringLiteral("A.NUMERO_TALPO"),
                       QStringLiteral("A.PARECER_DATA"),
                       QStringLiteral("A.PARECER_TIPO"),
                       QStringLiteral("A.PARECER_FOLHA"),
                       QStringLiteral("A.PARECER_CODAUTORID"),
                       QStringLiteral("A.PARECER_TEXTO"),
                       QStringLiteral("( SELECT COUNT(*) FROM VIST_PROC_PARECERES P WHERE P.NUMERO_TALPO = "
                                      "A.NUMERO_TALPO AND P.CONTROLE = 1 ) CONVERTIDOS"),
                   });
        l << Tabela(VIST_PROC_CAD2, "A");
        l << QStringLiteral("WHERE A.NUMERO_TALPO = ") + Literal(numero);
    });
}

ui::DataSource* Tdmarquivosapl::VistAnexosParecer3(const QString& codParecer) {
    return Consulta(Op("VistAnexosParecer3"), [&](QStringList& l) {
        const QString c = CodigoSql(codParecer, QStringLiteral("código do parecer"));
        // Three columns are called CODIGO, from A, B and C. A.CODIGO must stay the first of them,
        // because a read by name takes the first, as noted in CsAnexosPaf.
        Selecao(l, {
                       QStringLiteral("A.CODIGO"),
                       QStringLiteral("A.CODIGO_ANEXO"),
                       QStringLiteral("A.CODPARECER"),
                       QStringLiteral("A.OBS"),
                       QStringLiteral("B.CODIGO"),
                       QStringLiteral("B.DESCRICAO"),
                       QStringLiteral("C.CODIGO"),
                       QStringLiteral("C.NUMERO_TALPO"),
                       QStringLiteral("C.PARECER_DATA"),
                       QStringLiteral("C.PARECER_TIPO"),
                       QStringLiteral("C.PARECER_FOLHA"),
                       QStringLiteral("C.PARECER_CODAUTORID"),
                       QStringLiteral("C.PARECER_TEXTO"),
                       QStringLiteral("C.CONTROLE"),
                   });
        l << Tabela(VIST_PARECER_ANEXOS3, "A");
        Junta(l, VIST_CAD_ANEXOS, "B", "B.CODIGO = A.CODIGO_ANEXO");
        Junta(l, VIST_PROC_PARECERES, "C", "C.CODIGO = A.CODPARECER");
        // The + operators bind before <<, so this adds two lines: WHERE alone, and then the whole
        // condition in its parentheses.
        l << QStringLiteral("WHERE") << QStringLiteral("    ( A.CODPARECER = ") + c + QStringLiteral(" )");
    });
}

// Lists every row of VIST_PROC_CADPADRAO, as there is no filter. The default order is written
// A.CODIGO because the joined tables have a CODIGO too, and that of F is even in the select list.
ui::DataSource* Tdmarquivosapl::VistProcessosCadPadrao(const QString& ordem) {
    return Consulta(
        Op("VistProcessosCadPadrao"),
        [](QStringList& l) {
            Selecao(l, {
                           QStringLiteral("A.CODIGO"),
                           QStringLiteral("A.SERVIDOR"),
                           QStringLiteral("B.NOME NOME_DO_SERVIDOR"),
                           QStringLiteral("A.CATEGORIA"),
                           QStringLiteral("C.DESCRICAO CATEGORIA_PROCESSO"),
                           QStringLiteral("A.TIPO"),
                           QStringLiteral("D.DESCRICAO TIPO_DE_PROCESSO"),
                           QStringLiteral("A.FORMATO"),
                           QStringLiteral("E.DESCRICAO FORMATO_PROCESSO"),
                           QStringLiteral("F.CODIGO"),
                           QStringLiteral("F.DATA"),
                           QStringLiteral("F.PERIODO_INI PERIODO_FISC_INI"),
                           QStringLiteral("F.PERIODO_FIM PERIODO_FISC_FIM"),
                           QStringLiteral("A.OS"),
                           QStringLiteral("A.COD_SITUACAO"),
                           QStringLiteral("G.DESCRICAO DESCRICAO_SITUACAO"),
                           QStringLiteral("B.CADASTRO"),
                           QStringLiteral("B.CARGO"),
                           QStringLiteral("A.CONTROLE"),
                       });
            l << Tabela(VIST_PROC_CADPADRAO, "A");
            Junta(l, VIST_SERVIDOR, "B", "B.CADASTRO = A.SERVIDOR");
            Junta(l, VIST_PROC_CATEG, "C", "C.CODIGO = A.CATEGORIA");
            Junta(l, VIST_PROC_TIPOS, "D", "D.CODIGO = A.TIPO");
            Junta(l, VIST_PROC_FORMATOS, "E", "E.CODIGO = A.FORMATO");
            Junta(l, AA101_OSAPL, "F", "F.CODIGO = A.OS");
            // The description of COD_SITUACAO comes from VIST_MOTIVOS_CANC, the table behind
            // VistCadMotivosCanc, so a change of text in that register also shows here.
            Junta(l, VIST_MOTIVOS_CANC, "G", "G.CODIGO = A.COD_SITUACAO");
        },
        ordem, OrdemPadrao("VistProcessosCadPadrao"));
}

// The order text comes first and the process number second, the reverse of VistPareceresProcesso.
// Both are QString, so swapped arguments would still compile.
ui::DataSource* Tdmarquivosapl::AbreCadSociosProc(const QString& ordem, const QString& numero) {
    return Consulta(
        Op("AbreCadSociosProc"),
        [&](QStringList& l) {
            // The partner's number appears twice: CPF_CNPJ is the one held by the process link,
            // and CPF_CNPJ_CAD_SOC the one from the partner register. CONTROLE is split between
            // the two tables in the same manner.
            Selecao(l, {
                           QStringLiteral("A.NUMERO_TALPO"),
                           QStringLiteral("A.CPF_CNPJ"),
                           QStringLiteral("B.NOME"),
                           QStringLiteral("A.OBSERVACOES"),
                           QStringLiteral("A.CODIGO"),
                           QStringLiteral("A.CONTROLE"),
                           QStringLiteral("B.CPF_CNPJ CPF_CNPJ_CAD_SOC"),
                           QStringLiteral("B.TIPO"),
                           QStringLiteral("B.CONTROLE CONTROLE_CAD_SOC"),
                       });
            l << Tabela(VX001_PROC_SOC, "A");
            Junta(l, AA0110_CAD_SOCIOS, "B", "B.CPF_CNPJ = A.CPF_CNPJ");
            const QString n = numero.trimmed();
            // A blank number adds no WHERE at all, so the list then covers the partners of all
            // processes.
            if (!n.isEmpty()) {
                l << QStringLiteral("WHERE ( ");
                // Both sides are trimmed, so a number stored with blanks around it is found as
                // well. The function around the column keeps an ordinary index on NUMERO_TALPO
                // from serving this comparison.
                l << QStringLiteral("    ( TRIM( A.NUMERO_TALPO ) = ") + Literal(n) + QStringLiteral(" )");
                l << QStringLiteral(" ) ");
            }
        },
        ordem, OrdemPadrao("AbreCadSociosProc"));
}

// The default order sorts by group, then subgroup, then item, each by its own N_ORDEM. Item 9 of
// subgroup 1 in group 1 therefore comes before item 1 of subgroup 2 in the same group, and both
// before anything in group 2.
ui::DataSource* Tdmarquivosapl::CsAnexosPaf(const QString& ordem) {
    return Consulta(
        Op("CsAnexosPaf"),
        [](QStringList& l) {
            // The later CODIGO and CONTROLE columns and the second
            // ITEM_DESCRICAO take names of their own; only the first of
            // each is read by name.
            Selecao(l, {
                           QStringLiteral("A.CODIGO"),
                           QStringLiteral("A.COD_SUBGR"),
                           QStringLiteral("A.N_ORDEM ITEM_NORDEM"),
                           QStringLiteral("A.TIPO"),
                           QStringLiteral("A.TITULO ITEM_DESCRICAO"),
                           QStringLiteral("A.DESCRICAO ITEM_DESCRICAO"),
                           QStringLiteral("A.NOME_QREP"),
                           QStringLiteral("A.CONTROLE"),
                           QStringLiteral("B.CODIGO"),
                           QStringLiteral("B.COD_GR"),
                           QStringLiteral("B.N_ORDEM SUBGR_NORDEM"),
                           QStringLiteral("B.TITULO SUBGR_TITULO"),
                           QStringLiteral("B.DESCRICAO SUBGR_DESCRICAO"),
                           QStringLiteral("B.CONTROLE"),
                           QStringLiteral("C.CODIGO"),
                           QStringLiteral("C.N_ORDEM GR_NORDEM"),
                           QStringLiteral("C.TITULO GR_TITULO"),
                           QStringLiteral("C.DESCRICAO GR_DESCRICAO"),
                           QStringLiteral("C.CONTROLE"),
                       });
            // The tree is read upward from its items: each item leads to its subgroup through
            // COD_SUBGR, and that one to its group through COD_GR. The joins must keep this order,
            // because the condition for C reads a column of B.
            l << Tabela(AA_032ANEXOS_ITENS, "A");
            Junta(l, AA_031ANEXOS_SUBGR, "B", "B.CODIGO = A.COD_SUBGR");
            Junta(l, AA_030ANEXOS_GR, "C", "C.CODIGO = B.COD_GR");
        },
        ordem, OrdemPadrao("CsAnexosPaf"));
}

// ====================================================== intimation register

namespace {

// The items of an intimation (or of a standard one, from its own table)
// with the catalogue's group, subgroup and item descriptions.
void ItensComCatalogo(QStringList& l, const QString& tabela, bool comOrdem) {
    // Writes the statement up to its joins and stops there, so a caller can add its own WHERE.
    // Those filters name the item table as A, which makes the alias part of the agreement with the
    // callers. ORDEM is asked for only by CsAaIntimaItens, whose default order uses it.
    QStringList itens;
    if (comOrdem) itens << QStringLiteral("A.ORDEM");
    itens << QStringList{QStringLiteral("D.DESCRICAO GRUPO"),    QStringLiteral("C.DESCRICAO SUB_GRUPO"),
                         QStringLiteral("B.DESCRICAO ITEM"),     QStringLiteral("A.COMPLEMENTO"),
                         QStringLiteral("A.CODIGO_DOCLIVRO"),    QStringLiteral("A.CODIGO_INTIMA"),
                         QStringLiteral("A.CODIGO"),             QStringLiteral("A.CONTROLE")};
    Selecao(l, itens);
    l << Tabela(tabela, "A");
    // The item row holds only the document's code. Subgroup and group are reached step by step,
    // from A to B, B to C and C to D, so these three lines cannot change places.
    Junta(l, AA_INTIMA_DOC03_ITEM, "B", "B.CODIGO = A.CODIGO_DOCLIVRO");
    Junta(l, AA_INTIMA_DOC02_SUBGR, "C", "C.CODIGO = B.CODIGO_SUBGRUPO");
    Junta(l, AA_INTIMA_DOC01_GRUPO, "D", "D.CODIGO = C.CODIGO_GRUPO");
}

// The optional filter on one intimation: whole or not at all.
QStringList FiltroIntimacao(const QString& codigo) {
    // The empty list adds nothing when the caller appends it, so a blank code means the items of
    // all intimations.
    if (codigo.trimmed().isEmpty()) return {};
    // Anything not blank must pass as a whole number, so a mistyped code is refused and does not
    // fall back to the unfiltered list. Code 12 gives WHERE ( ( A.CODIGO_INTIMA = 12 ) ), spread
    // over three lines.
    const QString c = consulta::InteiroSql(codigo);
    return {QStringLiteral("WHERE ( "), QStringLiteral("    ( A.CODIGO_INTIMA = ") + c + QStringLiteral(" )"),
            QStringLiteral(" ) ")};
}

// The comma-separated codes of a list, blanks around each ignored.
QStringList CodigosDaLista(const QString& lista) {
    // For "3, ,7," the split gives "3", a blank, "7" and an empty part, and the result is "3" and
    // "7". Duplicates are kept and so is the order; the parts are still plain texts here.
    QStringList r;
    for (const QString& parte : lista.split(QLatin1Char(','))) {
        const QString t = parte.trimmed();
        if (!t.isEmpty()) r << t;
    }
    return r;
}

}  // namespace

ui::DataSource* Tdmarquivosapl::CsAaIntimaCad(const QString& ordem) {
    return Consulta(
        Op("CsAaIntimaCad"), [](QStringList& l) { Todos(l, AA_INTIMA_CAD10_CAD); }, ordem,
        OrdemPadrao("CsAaIntimaCad"));
}

ui::DataSource* Tdmarquivosapl::CsAaIntimaItens(const QString& codIntima, const QString& ordem) {
    return Consulta(
        Op("CsAaIntimaItens"),
        [&](QStringList& l) {
            // Built before any line is written, so a refused code leaves the statement untouched.
            // It is appended only after the joins, where SQL expects the WHERE.
            const QStringList filtro = FiltroIntimacao(codIntima);
            ItensComCatalogo(l, AA_INTIMA_CAD11_ITENS, true);
            l << filtro;
        },
        ordem, OrdemPadrao("CsAaIntimaItens"));
}

ui::DataSource* Tdmarquivosapl::AaItensIntimaParaArrec(const QString& codigos, const QString&) {
    // The frame's steps with a question between filling and opening: the
    // statement is asked first and opened only on Yes.
    const char* nome = "AaItensIntimaParaArrec";
    // The pair is taken before the try, since the catch needs q to exist in order to read its
    // statement and release it. The unnamed second parameter, where the sibling methods take an
    // order, is not used.
    ui::DataSource* ds = pool().PegaQueryLivre();
    fb::Query& q = *ds->DataSet();
    try {
        // The pair may have been used before, so it is closed and its text cleared first. If the
        // list of codes is then refused, the error report shows an empty statement and not the one
        // of an earlier query.
        q.Close();
        q.SQL().clear();
        // The condition is on A.CODIGO, the key of the item row itself, and not on the intimation
        // or the catalogue document. With "5, 8" it selects the items 5 and 8, whichever
        // intimation they belong to.
        const QString condicao = consulta::CondicaoIn(QStringLiteral("A.CODIGO"), CodigosDaLista(codigos));
        ItensComCatalogo(q.SQL(), AA_INTIMA_CAD11_ITENS, false);
        q.SQL() << QStringLiteral("WHERE ") + condicao;
        QString texto;
        for (const QString& linha : std::as_const(q).SQL()) texto += linha + QLatin1Char('\n');
        // On a refusal the method still returns the pair, filled but not opened, and does not
        // release it. The caller must check whether the dataset is open before reading rows, and
        // has to give the pair back in both cases.
        if (!Rotinasgerais::Pergunta(texto)) return ds;
        // Set before opening so that the caller can also move backwards through the rows.
        q.setUniDirectional(false);
        q.Open();
    } catch (const std::exception& e) {
        // The statement is copied before the pair is released, so that the report does not depend
        // on what closing does to the query's text.
        const QStringList linhas = std::as_const(q).SQL();
        FechaQueryGenerico(&q);
        Falha(Prefixo(Linha(nome).estilo, nome) + consulta::TextoDoErro(e), Trata::S, linhas);
    }
    return ds;
}

// The counterpart of CsAaIntimaItens for the standard intimations, read from
// AA_INTIMA_CAD15_PITENS. ORDEM is not selected, and the default order goes by intimation and then
// by document code. A blank code lists the items of all of them.
ui::DataSource* Tdmarquivosapl::CsAaIntimaPadraoItens(const QString& codIntima, const QString& ordem) {
    return Consulta(
        Op("CsAaIntimaPadraoItens"),
        [&](QStringList& l) {
            const QStringList filtro = FiltroIntimacao(codIntima);
            ItensComCatalogo(l, AA_INTIMA_CAD15_PITENS, false);
            l << filtro;
        },
        ordem, OrdemPadrao("CsAaIntimaPadraoItens"));
}

ui::DataSource* Tdmarquivosapl::AaIntimacaoPadraoCad(const QString& ordem) {
    return Consulta(
        Op("AaIntimacaoPadraoCad"),
        [](QStringList& l) {
            l << QStringLiteral("SELECT *") << Tabela(AA_INTIMA_CAD14_PCAD);
        },
        ordem, OrdemPadrao("AaIntimacaoPadraoCad"));
}

// The default ORDER BY 1 sorts by the first column of the result, so a change in the columns
// selected would also change the order of the list.
ui::DataSource* Tdmarquivosapl::AaTextosIntimaSalvos(const QString& tipo, const QString& ordem) {
    return Consulta(
        Op("AaTextosIntimaSalvos"),
        [&](QStringList& l) {
            const QString t = CodigoSql(tipo, QStringLiteral("tipo do texto"));
            Todos(l, AA_INTIMA_CAD30_TEXTOS);
            l << QStringLiteral("WHERE TIPO = ") + t;
        },
        ordem, OrdemPadrao("AaTextosIntimaSalvos"));
}

ui::DataSource* Tdmarquivosapl::CsAaIntimaDocGrupo(const QString& ordem) {
    return Consulta(
        Op("CsAaIntimaDocGrupo"),
        [](QStringList& l) {
            Selecao(l, {QStringLiteral("CODIGO"), QStringLiteral("DESCRICAO")});
            l << Tabela(AA_INTIMA_DOC01_GRUPO);
        },
        ordem, OrdemPadrao("CsAaIntimaDocGrupo"));
}

ui::DataSource* Tdmarquivosapl::CsAaIntimaDocSubGrupo(const QString& codGrupo, const QString& ordem) {
    return Consulta(
        Op("CsAaIntimaDocSubGrupo"),
        [&](QStringList& l) {
            // A blank group leaves g empty, and the WHERE below is then left out, which lists the
            // subgroups of all groups. Any other text has to be a whole number, checked before the
            // first line is written.
            const QString g = codGrupo.trimmed().isEmpty() ? QString() : consulta::InteiroSql(codGrupo);
            Selecao(l, {QStringLiteral("CODIGO"), QStringLiteral("CODIGO_GRUPO"), QStringLiteral("DESCRICAO")});
            l << Tabela(AA_INTIMA_DOC02_SUBGR);
            if (!g.isEmpty()) l << QStringLiteral("WHERE CODIGO_GRUPO = ") + g;
        },
        ordem, OrdemPadrao("CsAaIntimaDocSubGrupo"));
}

ui::DataSource* Tdmarquivosapl::CsAaIntimaDocItem(const QString& codSubGrupo, const QString& ordem) {
    return Consulta(
        Op("CsAaIntimaDocItem"),
        [&](QStringList& l) {
            // The same rule one level down: blank lists the items of all subgroups, 4 only those
            // with CODIGO_SUBGRUPO = 4, and a text that is not a number is refused.
            const QString s = codSubGrupo.trimmed().isEmpty() ? QString() : consulta::InteiroSql(codSubGrupo);
            Selecao(l, {QStringLiteral("CODIGO"), QStringLiteral("CODIGO_SUBGRUPO"), QStringLiteral("DESCRICAO")});
            l << Tabela(AA_INTIMA_DOC03_ITEM);
            if (!s.isEmpty()) l << QStringLiteral("WHERE CODIGO_SUBGRUPO = ") + s;
        },
        ordem, OrdemPadrao("CsAaIntimaDocItem"));
}

// Lists the catalogue itself, starting from its documents, so a document appears whether or not
// any intimation uses it. The letters B, C and D stand for the same tables as in ItensComCatalogo.
ui::DataSource* Tdmarquivosapl::AaCsCadDoctosIntima(const QString& ordem) {
    return Consulta(
        Op("AaCsCadDoctosIntima"),
        [](QStringList& l) {
            // The default order in kMembros sorts by COD_GRUPO and COD_SUBGRUPO, which are aliases
            // given in this list. Renaming either one here means changing that row too.
            Selecao(l, {QStringLiteral("D.DESCRICAO GRUPO"), QStringLiteral("C.DESCRICAO SUB_GRUPO"),
                        QStringLiteral("B.DESCRICAO ITEM"), QStringLiteral("D.CODIGO COD_GRUPO"),
                        QStringLiteral("C.CODIGO COD_SUBGRUPO"), QStringLiteral("B.CODIGO")});
            l << Tabela(AA_INTIMA_DOC03_ITEM, "B");
            Junta(l, AA_INTIMA_DOC02_SUBGR, "C", "C.CODIGO = B.CODIGO_SUBGRUPO");
            Junta(l, AA_INTIMA_DOC01_GRUPO, "D", "D.CODIGO = C.CODIGO_GRUPO");
        },
        ordem, OrdemPadrao("AaCsCadDoctosIntima"));
}

// Looks for the pair of intimation and document. The same document in another intimation does not
// count, so both conditions must stay joined by AND.
bool Tdmarquivosapl::DoctoIntimaJaInserido(const QString& codIntima, const QString& codDocto) {
    return Existe(Op("DoctoIntimaJaInserido"), [&](QStringList& l) {
        const QString i = CodigoSql(codIntima, QStringLiteral("código da intimação"));
        const QString d = CodigoSql(codDocto, QStringLiteral("código do documento"));
        Todos(l, AA_INTIMA_CAD11_ITENS);
        l << QStringLiteral("WHERE CODIGO_INTIMA = ") + i + QStringLiteral(" AND CODIGO_DOCLIVRO = ") + d;
    });
}

bool Tdmarquivosapl::InsereDoctoIntima(const QString& codIntima, const QString& codDocto) {
    // Kept as the register has always worked: the key is drawn before the
    // check (a refused insert leaves a gap) and the check and the insert are
    // two steps with no lock between them.
    const char* nome = "InsereDoctoIntima";
    try {
        // Both codes are checked before ProximoCodigo runs, so a refused code does not use up a
        // key.
        const QString i = CodigoSql(codIntima, QStringLiteral("código da intimação"));
        const QString d = CodigoSql(codDocto, QStringLiteral("código do documento"));
        const int chave = ProximoCodigo(AA_INTIMA_CAD11_ITENS);
        if (!DoctoIntimaJaInserido(i, d)) {
            // Each value goes on its own line and brings its own comma, except the last. Key 31,
            // intimation 12 and document 7 give VALUES ( 31, 12, 7 ).
            Comando(lista1, {QStringLiteral("INSERT INTO ") + AA_INTIMA_CAD11_ITENS,
                             QStringLiteral("( CODIGO, CODIGO_INTIMA, CODIGO_DOCLIVRO )"), QStringLiteral("VALUES ("),
                             QString::number(chave) + QStringLiteral(", "), i + QStringLiteral(", "), d,
                             QStringLiteral(")")});
        }
    } catch (const std::exception& e) {
        Falha(Prefixo(Linha(nome).estilo, nome) + consulta::TextoDoErro(e), Trata::S, lista1);
    }
    // True is returned after an insert and also when the document was already there, so it does
    // not tell the caller that a row was added.
    return true;
}

// Loads a catalogue item with its subgroup and group, using one query object for up to four
// statements. An item with both levels takes four, one without a subgroup takes two, and an
// unknown code takes one and returns the record as constructed.
TIntIntimaDocLivro Tdmarquivosapl::ObtemIntimaDocLivItem(const QString& codigo) {
    const char* nome = "ObtemIntimaDocLivItem";
    TIntIntimaDocLivro r;
    ui::DataSource* ds = pool().PegaQueryLivre();
    fb::Query& q = *ds->DataSet();
    // Replaces the whole statement, opens it and says whether there is a first row to read. Each
    // call discards the previous result, so anything needed from that result must be copied out
    // before the next call.
    const auto abre = [&q](const QStringList& linhas) {
        q.Close();
        q.SQL() = linhas;
        q.Open();
        q.First();
        return !q.Eof();
    };
    try {
        // Cleared ahead of the code check so that a refused code is not reported with the
        // statement left by an earlier use of the pair.
        q.SQL().clear();
        const QString c = CodigoSql(codigo, QStringLiteral("código do item"));
        // This first statement only finds the keys of the three levels. The outer joins keep the
        // item's row even when its subgroup or group does not exist, and COD_SUB or COD_GR is then
        // NULL.
        if (abre({QStringLiteral("SELECT "), QStringLiteral("A.CODIGO,"), QStringLiteral("A.CODIGO_SUBGRUPO,"),
                  QStringLiteral("A.DESCRICAO,"), QStringLiteral("B.CODIGO COD_SUB,"), QStringLiteral("B.CODIGO_GRUPO,"),
                  QStringLiteral("B.DESCRICAO DESCRICAO2,"), QStringLiteral("C.CODIGO COD_GR,"),
                  QStringLiteral("C.DESCRICAO DESCRICAO3"), QStringLiteral("FROM AA_INTIMA_DOC03_ITEM A"),
                  QStringLiteral("LEFT OUTER JOIN AA_INTIMA_DOC02_SUBGR B"),
                  QStringLiteral("    ON ( B.CODIGO = A.CODIGO_SUBGRUPO )"),
                  QStringLiteral("LEFT OUTER JOIN AA_INTIMA_DOC01_GRUPO C"),
                  QStringLiteral("    ON ( C.CODIGO = B.CODIGO_GRUPO )"), QStringLiteral("WHERE A.CODIGO = ") + c})) {
            // A level the tree lacks has no key: it stays not loaded and no
            // query is run for it.
            const fb::Field sub = q.FieldByName(QStringLiteral("COD_SUB"));
            const fb::Field gr = q.FieldByName(QStringLiteral("COD_GR"));
            // Both keys are turned into texts now, because the next call of abre replaces the row
            // that these fields read from. NULL becomes an empty text, which keeps an absent level
            // apart from one whose key is 0.
            const QString codSub = sub.IsNull() ? QString() : QString::number(sub.AsInteger());
            const QString codGr = gr.IsNull() ? QString() : QString::number(gr.AsInteger());
            // The item is read again with all its columns, since the joined row has only a few of
            // them, partly under other names, and CarregaDados takes its values from the query's
            // current row.
            if (abre({QStringLiteral("SELECT "), QStringLiteral("*"), QStringLiteral("FROM AA_INTIMA_DOC03_ITEM"),
                      QStringLiteral("WHERE CODIGO = ") + c})) {
                r.Item.CarregaDados(q);
                // Marks the record as ready once the item is loaded. It says nothing about
                // SubGrupo and Grupo, which may still be empty.
                r.DefinePronto(true);
                // The empty-key test comes first, so that && skips the query when there is no
                // subgroup. The group is nested inside, which means that it is loaded only after
                // its subgroup was found and copied.
                if (!codSub.isEmpty() &&
                    abre({QStringLiteral("SELECT "), QStringLiteral("*"), QStringLiteral("FROM AA_INTIMA_DOC02_SUBGR"),
                          QStringLiteral("WHERE CODIGO = ") + codSub})) {
                    r.SubGrupo.CarregaDados(q);
                    if (!codGr.isEmpty() &&
                        abre({QStringLiteral("SELECT "), QStringLiteral("*"), QStringLiteral("FROM AA_INTIMA_DOC01_GRUPO"),
                              QStringLiteral("WHERE CODIGO = ") + codGr}))
                        r.Grupo.CarregaDados(q);
                }
            }
        }
        // Reached whether or not a row was found, so the pair also goes back after an unknown
        // code.
        FechaQueryGenerico(ds);
    } catch (const std::exception& e) {
        // Holds the last statement that was set, so the report shows which of the possible four
        // failed. It is copied before the pair is released.
        const QStringList linhas = std::as_const(q).SQL();
        FechaQueryGenerico(&q);
        Falha(Prefixo(Linha(nome).estilo, nome) + consulta::TextoDoErro(e), Trata::S, linhas);
    }
    return r;
}
