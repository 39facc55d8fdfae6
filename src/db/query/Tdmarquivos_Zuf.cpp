// ZUF register data carried into the audited company (collection documents
// with their collecting agents and revenue codes, the look-up of an ECF
// already registered) and the audit queries on ZUF taxpayers, ECFs and the
// taxation of entry items.
//
// The transport of collection documents checks each source row before it
// writes anything and writes a row (its document, agent and revenue code)
// in one transaction: a row is transported whole or not at all, and a
// failure stops the run with the rows before it whole.

#include "records/Geralbrevanton.h"
#include "common/Rotinasgerais.h"
#include "db/audit/RegistroObjetosAud.h"
#include "common/RotinasConsulta.h"
#include "db/query/Tdmarquivos.h"
#include "text/BrFormat.h"
#include "ui/Dialogs.h"

#include <QRegularExpression>

#include <optional>

using consulta::Colunas;
using consulta::ErroConsulta;
using consulta::InteiroSql;
using consulta::OperacaoM;
using consulta::OperacaoR;
using consulta::Selecao;
using consulta::TextoDoErro;
using namespace Geralbrevanton;

namespace {

// The failure forms of the existence tests (both registers use the texts
// of the agents' test).
consulta::Operacao Existencia(const char* operacao) {
    // The name goes into both failure texts, which differ only in their wording around it: for
    // DaeZufNaoTransportado they begin "ERRO Tdmarquivos::DaeZufNaoTransportado" and "erro rotina
    // Tdmarquivos::DaeZufNaoTransportado: ".
    const QString nome = QLatin1String(operacao);
    return OperacaoM(QStringLiteral("ERRO Tdmarquivos::") + nome + QStringLiteral("\n "),
                     QStringLiteral("erro rotina Tdmarquivos::") + nome + QStringLiteral(": "));
}

// The reference month of a collection document as the audit keeps it:
// "m/yyyy" or "mm/yyyy" becomes "yyyy/mm"; a text without a slash (a bare
// year) stays as it is. Nothing when it cannot be read.
std::optional<QString> Competencia(const QString& texto) {
    QStringList partes;
    Rotinasgerais::SeparaTexto(partes, texto, QLatin1Char('/'));
    // Fewer than two parts means there was no slash to split at. "2023" comes back unchanged, and
    // so does an empty text: it is a readable result, not a failure, and PassaDaesParaEmpresa
    // later stores it as null.
    if (partes.size() < 2) {
        if (texto.size() > 12) return std::nullopt;  // wider than the column
        return texto;
    }
    // A full date such as "01/05/2023" has three parts and is refused, since nothing tells here
    // which part would be the month.
    if (partes.size() > 2) return std::nullopt;
    bool ok = false;
    // toInt clears ok for a part that is no number, and the range test below refuses "13/2023".
    // Both parts are trimmed, so "5 / 2023" is still read.
    const int mes = partes.at(0).trimmed().toInt(&ok);
    const QString ano = partes.at(1).trimmed();
    // Exactly four digits are asked for, so "5/23" is refused and no century is assumed. The
    // expression is static and therefore built once, not for each source row.
    static const QRegularExpression quatroDigitos(QStringLiteral("^[0-9]{4}$"));
    if (!ok || mes < 1 || mes > 12 || !quatroDigitos.match(ano).hasMatch()) return std::nullopt;
    // "5/2023" becomes "2023/05". With the year first and the month padded to two digits, the
    // stored texts sort in order of time.
    return ano + QLatin1Char('/') + Rotinasgerais::IntComZeros(mes, 2);
}

// The eleven substitution-tax fields of an entry item any one of which
// makes it a candidate for retained ICMS.
const QStringList& CamposRetencao() {
    // The list is built on the first call and lives until the program ends, so the returned
    // reference stays valid. IcmsRetidoFornecedor turns each name into one "IS NOT NULL"
    // condition, so a name added here widens the selection.
    static const QStringList c{"MODBCST", "PICMSST", "PMVAST",      "PREDBC",    "MOTDESICMS", "VBCSTRET",
                               "VICMSSTRET", "PBCOP", "UFST", "VBCSTDEST", "VICMSSTDEST"};
    return c;
}

// The ICMS columns of an entry item that IcmsRetidoFornecedor returns, each under its name with
// "V_" before it and in this order. The names of CamposRetencao are all among them, so the result
// shows which field made an item a candidate.
const QStringList& CamposIcmsItem() {
    static const QStringList c{"MODBC",      "ORIG",     "PICMS",      "VBC",   "VICMS", "MODBCST",   "PICMSST",    "PMVAST",
                               "PREDBCST",   "VBCST",    "VICMSST",    "PREDBC", "MOTDESICMS", "VBCSTRET", "VICMSSTRET",
                               "PBCOP",      "UFST",     "VBCSTDEST",  "VICMSSTDEST", "CSOSN", "PCREDSN",  "VCREDICMSSN"};
    return c;
}

}  // namespace

// ====================================== collection documents from the ZUF

bool Tdmarquivos::DaeZufNaoTransportado(fb::Query& linha) {
    // The answer is the reverse of the existence test: true when no audit document carries the
    // CODDAE of the row linha stands on. The query is only read, not moved. The caller leaves out
    // rows with a blank CODDAE before it asks.
    return !Existe(Existencia("DaeZufNaoTransportado"), [&linha](QStringList& l) {
        l << QStringLiteral("SELECT * FROM ") + AUD000_DAE
          << QStringLiteral("WHERE CODDAE = ") + InteiroSql(linha.FieldByName(QStringLiteral("CODDAE")).AsString());
    });
}

// Only the key is compared. An agent already registered under another description counts as
// registered, so the transport leaves its description as it is.
bool Tdmarquivos::AaAgenteArrecadCadastrado(const QString& codigo) {
    return Existe(Existencia("AaAgenteArrecadCadastrado"), [&codigo](QStringList& l) {
        l << QStringLiteral("SELECT * FROM ") + AA021_AGENTE_ARREC_QZ << QStringLiteral("WHERE CODIGO = ") + InteiroSql(codigo);
    });
}

// The same test by key against the revenue codes; a differing description does not make a code
// new.
bool Tdmarquivos::AaReceitaCadastrada(const QString& codigo) {
    return Existe(Existencia("AaAgenteArrecadCadastrado"), [&codigo](QStringList& l) {
        l << QStringLiteral("SELECT * FROM ") + AUD090_CADRECEITAS_QZ << QStringLiteral("WHERE CODIGO = ") + InteiroSql(codigo);
    });
}

// Runs through daes from its first row and sorts each row into ignored, already existing or
// transported, then shows the counts. On a failure it throws ErroConsulta instead: the summary is
// not shown, but rows committed earlier stay. A second run over the same source is possible,
// because documents found by their CODDAE are not inserted again.
void Tdmarquivos::PassaDaesParaEmpresa(fb::Query& daes) {
    // A row that is processed to its end adds to just one of the three, so together they give the
    // number of rows read.
    struct {
        int transportados = 0;
        int existentes = 0;
        QStringList ignorados;
    } r;
    try {
        // Counts ignored rows too, starting at 1, so the number in a message is the row's position
        // in the source query.
        int numero = 0;
        for (daes.First(); !daes.Eof(); daes.Next()) {
            ++numero;
            // Reads from the row daes stands on at the moment of the call; a field wanted from
            // this row must be fetched before Next.
            auto campo = [&daes](const char* nome) { return daes.FieldByName(QLatin1String(nome)); };
            const QString coddae = campo("CODDAE").AsString().trimmed();
            // The label of the row in the messages: "linha 3 (CODDAE 123)", or just "linha 3" when
            // it has no CODDAE.
            const QString linha = QStringLiteral("linha ") + QString::number(numero) +
                                  (coddae.isEmpty() ? QString() : QStringLiteral(" (CODDAE ") + coddae + QLatin1Char(')'));
            // The row is checked before anything of it is written.
            if (coddae.isEmpty()) {
                // CODDAE is what the existence test compares. Without it a later run could not
                // recognise the document and would have no way to avoid a duplicate.
                r.ignorados << linha + QStringLiteral(": sem CODDAE");
                continue;
            }
            const QString textoCompetencia = campo("COMPETENCIA").AsString();
            const std::optional<QString> competencia = Competencia(textoCompetencia);
            // This tests for an unreadable text, not for an empty one: an empty competence passes
            // and the document is still carried over.
            if (!competencia) {
                r.ignorados << linha + QStringLiteral(": competência ilegível (") + textoCompetencia + QLatin1Char(')');
                continue;
            }
            const QString textoData = campo("DATA1").AsString().trimmed();
            QDate data;
            // A blank DATA1 is accepted and leaves data as an invalid QDate; only a text that is
            // present but cannot be read as a date leaves the row out.
            if (!textoData.isEmpty() && !text::TryStrToDate(textoData, data)) {
                r.ignorados << linha + QStringLiteral(": data ilegível (") + textoData + QLatin1Char(')');
                continue;
            }
            // The three tests are independent of each other and come before the transaction opens.
            // A document that already exists can still bring an agent or revenue code the audit
            // lacks.
            const bool novo = DaeZufNaoTransportado(daes);
            const fb::Field agente = campo("CAMPO1");
            // The null test comes first, so no look-up is made for a missing agent. Such a
            // document is written without an agent and registers none.
            const bool novoAgente = !agente.IsNull() && !AaAgenteArrecadCadastrado(agente.AsString());
            // A document without revenue code registers no revenue.
            const fb::Field receita = campo("CODRECEITA");
            const bool novaReceita = !receita.IsNull() && !AaReceitaCadastrada(receita.AsString());

            // When document, agent and revenue code are all present already, no transaction is
            // opened for the row.
            if (novo || novoAgente || novaReceita) {
                // The transaction belongs to this one row. An exception leaves the block before
                // Commit, so none of the row's inserts remains. The query is declared after the
                // transaction and is therefore destroyed before it.
                fb::Transaction tr(*db_);
                tr.StartTransaction();
                fb::Query c(*db_, &tr);
                if (novo) {
                    // ACATADO and TIPO_DAE are fixed in the statement; the other nine columns are
                    // parameters, some under shorter names than their column (AGENTE for
                    // COD_AGENTE_ARREC, PRINC for VALOR_PRINC).
                    c.setSql(QStringLiteral("INSERT INTO ") + AUD000_DAE +
                             QStringLiteral(" ( CODIGO, CODDAE, INSCRICAO, ACATADO, TIPO_DAE, COD_AGENTE_ARREC, COMPETENCIA, "
                                            "DATA, CODRECEITA, VALOR_PRINC, TOTAL ) VALUES ( :CODIGO, :CODDAE, :INSCRICAO, "
                                            "1, 'I', :AGENTE, :COMPETENCIA, :DATA, :RECEITA, :PRINC, :TOTAL )"));
                    // CODIGO is the document's own key in the audit; the source's key is kept in
                    // CODDAE, the column that DaeZufNaoTransportado searches.
                    c.ParamByName(QStringLiteral("CODIGO")).setAsInteger(PegaGenProcedure(AUD000_DAE));
                    c.ParamByName(QStringLiteral("CODDAE")).value = campo("CODDAE").value();
                    c.ParamByName(QStringLiteral("INSCRICAO")).value = campo("INSCRICAO").value();
                    c.ParamByName(QStringLiteral("AGENTE")).value = agente.value();
                    // An empty competence is stored as null, not as an empty text.
                    if (competencia->isEmpty())
                        c.ParamByName(QStringLiteral("COMPETENCIA")).Clear();
                    else
                        c.ParamByName(QStringLiteral("COMPETENCIA")).setAsString(*competencia);
                    c.ParamByName(QStringLiteral("DATA")).setAsDate(data);
                    c.ParamByName(QStringLiteral("RECEITA")).value = receita.value();
                    c.ParamByName(QStringLiteral("PRINC")).value = campo("VALOR_PRINC").value();
                    c.ParamByName(QStringLiteral("TOTAL")).value = campo("VALOR_TOTAL").value();
                    c.ExecSQL();
                }
                // Reuses the query, and with it the row's transaction, for a register of code and
                // description. setSql has to come before the parameters, since they belong to the
                // new statement.
                auto registra = [&c](const QString& tabela, const fb::Field& codigo, const fb::Field& descricao) {
                    c.setSql(QStringLiteral("INSERT INTO ") + tabela +
                             QStringLiteral(" ( CODIGO, DESCRICAO ) VALUES ( :CODIGO, :DESCRICAO )"));
                    c.ParamByName(QStringLiteral("CODIGO")).value = codigo.value();
                    c.ParamByName(QStringLiteral("DESCRICAO")).value = descricao.value();
                    c.ExecSQL();
                };
                if (novoAgente) registra(AA021_AGENTE_ARREC_QZ, agente, campo("AGENTE_ARREC"));
                if (novaReceita) registra(AUD090_CADRECEITAS_QZ, receita, campo("DESC_RECEITA"));
                c.Close();
                // The commit comes before the next row is tested: two rows may share an agent or a
                // revenue code, and the later one has to find it registered instead of inserting
                // it again.
                tr.Commit();
            }
            // Only the document decides the count. A row that brought just a new agent or revenue
            // code counts as already existing. The count follows the commit, so it never includes
            // a row that was not written.
            if (novo)
                ++r.transportados;
            else
                ++r.existentes;
        }
    } catch (const std::exception& e) {
        // The row being written is rolled back with its transaction.
        throw ErroConsulta(QStringLiteral("ERRO ROTINA Tdmarquivos::PassaDaesParaEmpresa: ") + TextoDoErro(e));
    }
    // With ten rows, seven new, two existing and one ignored, the text says that earlier transfers
    // exist, then "transportados: 7, já existentes: 2, ignorados: 1", then one line with the
    // reason for the ignored row.
    QString texto = r.existentes > 0 ? QStringLiteral("concluído, porém existem transferências feitas anteriormente")
                                     : QStringLiteral("concluído");
    texto += QStringLiteral("\ntransportados: %1, já existentes: %2, ignorados: %3")
                 .arg(r.transportados)
                 .arg(r.existentes)
                 .arg(r.ignorados.size());
    for (const QString& i : r.ignorados) texto += QLatin1Char('\n') + i;
    ui::ShowMessage(texto);
}

// Returns the NUMERO of the first ECF found, or an empty text when no row matches, so callers can
// use the result as a yes or no.
QString Tdmarquivos::EcfZufJaTranspAudit(const QString&, const QString& numero) {
    QString achado;
    Leitura(OperacaoR(QStringLiteral("ERRO ROTINA Tdmarquivos::EcfZufJaTranspAudit\n")), [&numero](QStringList& l) {
        // The establishment is joined from the left, so an ECF whose CODESTAB finds no
        // establishment is still found. NUMERO is compared with a text literal, where "0012" and
        // "12" are different numbers.
        l << QStringLiteral("SELECT ") << QStringLiteral("A.NUMERO,") << QStringLiteral("B.INSCRICAO")
          << QStringLiteral("FROM ") + AUD_ECF150_CAD + QStringLiteral(" A")
          << QStringLiteral("LEFT OUTER JOIN ") + AUD_02_ESTAB + QStringLiteral(" B")
          << QStringLiteral("    ON ( B.CODIGO = A.CODESTAB )")
          << QStringLiteral("WHERE ( A.NUMERO = ") + Rotinasgerais::TrataStringFirebird(numero) + QStringLiteral(" )");
    }, [&achado](fb::Query& q) {
        // The value is copied out inside the reader, while the query still stands on its row.
        if (!q.Eof()) achado = q.FieldByName(QStringLiteral("NUMERO")).AsString();
    });
    return achado;
}

// =================================== ZUF taxpayers, ECFs, entry items

ui::DataSource* Tdmarquivos::AuditCsContribContador(const QString&) {
    return Consulta(OperacaoR(QStringLiteral("ERRO ROTINA Tdmarquivos::AuditCsContribContador\n")), [](QStringList& l) {
        // Both tables have NOME, END_BAIRRO and END_MUNICIPIO; the aliases keep the taxpayer's
        // columns apart from the accountant's.
        Selecao(l, {QStringLiteral("A.NOME AS NOME_CONTRIB"), QStringLiteral("A.FONE_DDD AS DDD_CONTRIB"),
                    QStringLiteral("A.FONE_NUMERO AS FONE_CONTRIB"), QStringLiteral("A.END_BAIRRO AS BAIRRO_CONTRIB"),
                    QStringLiteral("A.END_MUNICIPIO AS MUNIC_CONTRIB"), QStringLiteral("B.NOME AS NOME_CONTADOR"),
                    QStringLiteral("B.FONE AS FONE_CONTADOR"), QStringLiteral("B.END_BAIRRO AS BAIRRO_CONTADOR"),
                    QStringLiteral("B.END_MUNICIPIO AS MUNIC_CONTADOR"), QStringLiteral("A.CONTADOR_CRC_NUM"),
                    QStringLiteral("A.CONTADOR_CRC_UF")});
        l << QStringLiteral("FROM ") + ZUF_CONTRIB_INSCRITO + QStringLiteral(" A");
        l << QStringLiteral("INNER JOIN ") + ZUF_CONTADOR + QStringLiteral(" B");
        // The accountant is identified by number and state together. As this is an inner join, a
        // taxpayer without accountant data, or whose accountant is not in the table, does not
        // appear.
        l << QStringLiteral("    ON ( B.CRC_NUMERO = A.CONTADOR_CRC_NUM AND B.CRC_UF = A.CONTADOR_CRC_UF )");
    });
}

ui::DataSource* Tdmarquivos::AudigEcfCad(const QString&, const QString&) {
    return Consulta(OperacaoR(QStringLiteral("ERRO ROTINA Tdmarquivos::AudigEcfCad\n")), [](QStringList& l) {
        l << QStringLiteral("SELECT") << QStringLiteral("*") << QStringLiteral("FROM ") + AUD_ECF150_CAD;
    });
}

ui::DataSource* Tdmarquivos::AuditCsCuponsLeitZ(const QString& codigoEcf, const QString&) {
    return Consulta(OperacaoR(QStringLiteral("ERRO ROTINA Tdmarquivos::AuditCsCuponsLeitZ\n")), [&codigoEcf](QStringList& l) {
        const QString codigo = InteiroSql(codigoEcf);
        l << QStringLiteral("SELECT") << QStringLiteral("*") << QStringLiteral("FROM ") + AUD_ECF151_LEITZ
          << QStringLiteral("WHERE CODIGOECF = ") + codigo;
    });
}

// Three nested selects: the innermost replaces null codes by 0, the middle one picks the code that
// applies, and the outer one joins descriptions and MVA by that code. The nesting is needed
// because a select cannot use its own column aliases in another of its expressions.
ui::DataSource* Tdmarquivos::AudItensEntComMva(const QString&) {
    return Consulta(OperacaoM(QStringLiteral("ERRO Tdmarquivos::AudItensEntComMva TStrings\n "),
                              QStringLiteral("erro rotina Tdmarquivos::AudItensEntComMva TStrings: ")),
                    [](QStringList& l) {
        // Shared by the two inner selects: with the prefix "A1." in the innermost, plain in the
        // middle one. A column the outer select needs from the item has to pass through both.
        const QStringList comuns{"CODIGO", "CODIGONOTA", "DATAENT_CONFIRM", "COD_PROD_TRIB", "COD_NO_FORNEC",
                                 "CODPRODSERV", "VALORPRODUTO"};
        QStringList internas;
        for (const QString& n : comuns) internas << QStringLiteral("A1.") + n;
        Selecao(l, QStringList{"A.CODPRODSERV", "A.DATAENT_CONFIRM", "C.DESCRICAO", "C.UNIDADE", "A.COD_MVA", "A.MVA_ITEM",
                               "B.DESCRICAO", "B.MVA", "A.COD_PROD_TRIB", "A.COD_NO_FORNEC", "A.VALORPRODUTO", "A.CODIGO",
                               "A.CODIGONOTA"});
        l << QStringLiteral("FROM (");
        // One MVA code per item: its own unless 0, else its taxation's.
        Selecao(l, QStringList(comuns) << QStringLiteral("MVA_ITEM")
                                       << QStringLiteral("CASE\n    WHEN ACOD_MVA = 0 THEN BCOD_MVA\n    ELSE ACOD_MVA\nEND COD_MVA"));
        l << QStringLiteral("FROM (");
        // An item with COD_MVA null and a taxation with 12 gives ACOD_MVA 0 and BCOD_MVA 12, so
        // the middle select yields 12; an item with its own 7 keeps 7. MVA_ITEM stays the item's
        // own percentage even when the code comes from the taxation.
        Selecao(l, internas << QStringLiteral("COALESCE( A1.MVA, 0 ) MVA_ITEM")
                                                    << QStringLiteral("COALESCE( A1.COD_MVA, 0 ) ACOD_MVA")
                                                    << QStringLiteral("COALESCE( B1.COD_MVA, 0 ) BCOD_MVA"));
        l << QStringLiteral("FROM ") + AUD_ENT001_ITENS + QStringLiteral(" A1");
        l << QStringLiteral("LEFT OUTER JOIN ") + AUD_11_CADPRODTRIB + QStringLiteral(" B1");
        l << QStringLiteral("    ON ( B1.CODIGO = A1.COD_PROD_TRIB )");
        // Items with neither code are dropped here, so the CASE above never yields 0: when the
        // item's code is 0, the taxation's is not.
        l << QStringLiteral("WHERE  ( COALESCE( A1.COD_MVA, 0 ) <> 0  OR COALESCE( B1.COD_MVA, 0 ) <> 0 )");
        l << QStringLiteral(") A0");
        l << QStringLiteral(") A");
        // Left joins again, so an item whose chosen code or product is not registered stays in the
        // list with those columns null.
        l << QStringLiteral("LEFT OUTER JOIN ") + AUD_103MVA_SUBITENS + QStringLiteral(" B");
        l << QStringLiteral("    ON ( B.CODIGO = A.COD_MVA )");
        l << QStringLiteral("LEFT OUTER JOIN ") + AUD_11_CADPROD + QStringLiteral(" C");
        l << QStringLiteral("    ON ( C.CODIGO = A.CODPRODSERV )");
    });
}

// Lists entry items from suppliers of other states that have some substitution-tax field filled,
// with note, supplier, product, MVA classification and route beside them. The column list is
// gathered in c first; the joins and conditions follow.
ui::DataSource* Tdmarquivos::IcmsRetidoFornecedor(bool somenteInscritosSt, const QString& ano, const QString& ordem) {
    return Consulta(OperacaoM(QStringLiteral("ERRO Tdmarquivos::IcmsRetidoFornecedor \n "),
                              QStringLiteral("erro rotina Tdmarquivos::IcmsRetidoFornecedor: ")),
                    [&](QStringList& l) {
        QStringList c;
        auto v = [&c](const QString& expressao, const QString& nome) { c << expressao + QLatin1Char(' ') + nome; };
        // Short form for a column of the item table: vA("CFOP") adds "A.CFOP V_CFOP".
        auto vA = [&v](const char* coluna) { v(QStringLiteral("A.") + QLatin1String(coluna), QStringLiteral("V_") + QLatin1String(coluna)); };
        v(QStringLiteral("A.CODIGONOTA"), QStringLiteral("V_CODIGONOTA"));
        vA("CODIGO");
        v(QStringLiteral("C.DATAEMISSAO"), QStringLiteral("V_DATAEMISSAO"));
        v(QStringLiteral("C.CODIGOESTAB"), QStringLiteral("V_CODIGOESTAB"));
        for (const char* n : {"NAO_ANTECIPAR", "ST_PAGO_NA_FONTE", "SITUACAO_ST_FONTE", "VRET_ADMITIDA", "CODPRODSERV"}) vA(n);
        v(QStringLiteral("B.DESCRICAO"), QStringLiteral("V_DESCRICAO"));
        for (const char* n : {"CFOP", "NCM", "COD_MVA", "CST"}) vA(n);
        v(QStringLiteral("D.END_UF"), QStringLiteral("V_END_UF"));
        v(QStringLiteral("C.DATAENT_CONFIRM"), QStringLiteral("V_DATAENT_CONFIRM"));
        v(QStringLiteral("K.INSCRICAO_ST"), QStringLiteral("V_INSCRICAO_ST"));
        v(QStringLiteral("K.SIT_CADASTRAL"), QStringLiteral("V_SIT_CADASTRAL"));
        for (const char* n : {"CFOP_ORIGEM", "NCM", "COD_MVA"}) vA(n);
        v(QStringLiteral("F.MVA"), QStringLiteral("V_MVA"));
        v(QStringLiteral("B.RED_BC"), QStringLiteral("V_RED_BC"));
        vA("REDBCICMS");
        v(QStringLiteral("B.ALIQUOTA"), QStringLiteral("V_ALIQUOTA"));
        for (const char* n : {"CREDICMS_PERC", "CREDICMS_VLR", "ALIQCRED_ADMITIDA", "VLRCRED_ADMITIDO", "CREDICMS_BC",
                              "CREDICMS_TIPO", "CREDICMS_CST", "ICMSST_REM_BC", "ICMSST_REM_VLR", "VALORPRODUTO", "VFRETE",
                              "VSEG", "VDESC_ITEM", "VACRES_ITEM", "VOUTRO", "QUANTIDADE", "VALORUNITPROD"})
            vA(n);
        v(QStringLiteral("B.UNIDADE"), QStringLiteral("V_UNIDADE"));
        for (const char* n : {"COD_NO_FORNEC", "DESCRICAO_FORN", "ICMS"}) vA(n);
        v(QStringLiteral("I.DESCRICAO"), QStringLiteral("V_CAD_GRUPO_MVA"));
        v(QStringLiteral("H.DESCRICAO"), QStringLiteral("V_CAD_SUBGR_MVA"));
        v(QStringLiteral("G.DESCRICAO"), QStringLiteral("V_CAD_ITEM_MVA"));
        v(QStringLiteral("F.DESCRICAO"), QStringLiteral("V_CAD_SUBITEM_MVA"));
        v(QStringLiteral("D.END_MUNICIPIO"), QStringLiteral("V_END_MUNICIPIO"));
        v(QStringLiteral("D.NOME"), QStringLiteral("V_NOME_FORNEC"));
        v(QStringLiteral("D.CNPJ"), QStringLiteral("V_CNPJ"));
        v(QStringLiteral("D.INSCRICAO"), QStringLiteral("V_INSCRICAO"));
        v(QStringLiteral("D.IE_ST_QZ"), QStringLiteral("V_IE_ST_QZ"));
        v(QStringLiteral("COALESCE( J.TEMPO_PERCURSO, 0 )"), QStringLiteral("V_TEMPO_PERCURSO"));
        v(QStringLiteral("J.COD_ITINERARIO"), QStringLiteral("V_COD_ITINERARIO"));
        for (const QString& n : CamposIcmsItem()) v(QStringLiteral("A.") + n, QStringLiteral("V_") + n);
        v(QStringLiteral("J.TEMPO_PERCURSO"), QStringLiteral("V_TEMPO_PERCURSO"));
        // Estimated entry date: the emission plus the travel time, divided by 24 to turn hours
        // into days. 48 hours on a note of 10 March give 12 March. Without a route the travel time
        // is null and so is the estimate.
        v(QStringLiteral("DateAdd( ( J.TEMPO_PERCURSO / 24 ) day to C.DATAEMISSAO )"), QStringLiteral("C_DATAENT_ESTIM"));
        v(QStringLiteral("C.CHAVE_NFE"), QStringLiteral("V_CHAVE_NFE"));
        Selecao(l, c);
        l << QStringLiteral("FROM ") + AUD_ENT001_ITENS + QStringLiteral(" A");
        // Every table is joined from the left, so a missing product, route or classification does
        // not by itself remove an item. The order of the calls matters: a condition may only name
        // letters joined before it.
        auto junta = [&l](const QString& tabela, const QString& letra, const QString& condicao) {
            l << QStringLiteral("LEFT OUTER JOIN ") + tabela + QLatin1Char(' ') + letra;
            l << QStringLiteral("    ON ( ") + condicao + QStringLiteral(" )");
        };
        junta(AUD_11_CADPROD, QStringLiteral("B"), QStringLiteral("B.CODIGO = A.CODPRODSERV"));
        junta(AUD_ENT000_NOTAS, QStringLiteral("C"), QStringLiteral("C.CODIGO = A.CODIGONOTA"));
        junta(AUD_04_EMIT_DESTIN, QStringLiteral("D"), QStringLiteral("D.CODIGO = C.REMETENTE"));
        // The classification is climbed step by step from the item's code: subitem, item,
        // subgroup, group. If one step is missing, those above it are null as well.
        junta(AUD_103MVA_SUBITENS, QStringLiteral("F"), QStringLiteral("F.CODIGO = A.COD_MVA"));
        junta(AUD_103MVA_ITENS, QStringLiteral("G"), QStringLiteral("G.CODIGO = F.CODITEM"));
        junta(AUD_102MVA_SUBGR, QStringLiteral("H"), QStringLiteral("H.CODIGO = G.CODSUBGRUPO"));
        junta(AUD_101MVA_GR, QStringLiteral("I"), QStringLiteral("I.CODIGO = H.CODGRUPO"));
        junta(AUD_120_DISTA, QStringLiteral("J"), QStringLiteral("J.CODIGO = C.CODDISTA"));
        // The supplier's tax situation valid on the confirmed entry date; of
        // two valid rows the one that starts last, so each item is one row.
        junta(AUD_05_EMIT_DEST_TIPO, QStringLiteral("K"),
              QStringLiteral("K.CODIGO = ( SELECT FIRST 1 K1.CODIGO FROM ") + AUD_05_EMIT_DEST_TIPO +
                  QStringLiteral(" K1 WHERE K1.COD_EMIT_DEST = D.CODIGO AND K1.DATA_INI_VIG <= C.DATAENT_CONFIRM"
                                 " AND ( K1.DATA_FIM_VIG >= C.DATAENT_CONFIRM OR K1.DATA_FIM_VIG IS NULL )"
                                 " ORDER BY K1.DATA_INI_VIG DESC, K1.CODIGO DESC )"));
        // Suppliers of the audit's home state are left out. A null state makes the comparison
        // unknown, so an item without note, supplier or state is dropped too, in spite of the left
        // joins.
        l << QStringLiteral("WHERE UPPER( D.END_UF ) <> ") + Rotinasgerais::TrataStringFirebird(SiglaEstadoSedeAud());
        // The parentheses hold the OR list together. AND binds tighter than OR, so without them
        // any later alternative would let items of home-state suppliers through.
        l << QStringLiteral("AND (");
        const QStringList& campos = CamposRetencao();
        // The first condition has no "OR": "A.MODBCST IS NOT NULL", then "OR A.PICMSST IS NOT
        // NULL" and so on. A field holding 0 counts as filled; only null does not.
        for (int i = 0; i < campos.size(); ++i)
            l << (i == 0 ? QString() : QStringLiteral("OR ")) + QStringLiteral("A.") + campos.at(i) +
                     QStringLiteral(" IS NOT NULL");
        l << QStringLiteral(")");
        // The year is that of the emission: a note issued in December 2022 and confirmed in
        // January 2023 belongs to 2022. A blank year selects all years.
        if (!ano.trimmed().isEmpty()) l << QStringLiteral("AND EXTRACT( YEAR FROM C.DATAEMISSAO ) = ") + InteiroSql(ano);
        // A registration counts only when it holds something.
        if (somenteInscritosSt) l << QStringLiteral("AND COALESCE( TRIM( D.IE_ST_QZ ), '' ) <> '' ");
    }, ordem, QStringLiteral("ORDER BY C.DATAEMISSAO"));
}
