/*
 * Builds the SQL text for the company, establishment and period registers and for the stored XML
 * notes, and runs it over the connection of the database module given to the constructor. A query
 * method looks up its error form by its own name through Forma, adds its statement lines in a
 * lambda and passes both to Consulta for a grid source, Existe for a yes or no, or Leitura to read
 * a row. Plain commands and commits bypass that path and go straight to the database module.
 */
#include "tools/xmlcontrol/Tdmarquivos.h"

#include "common/QueryPool.h"
#include "common/Rotinasfirebird.h"
#include "common/Rotinasgerais.h"
#include "common/TFrMensBrevanton2.h"
#include "fb/Error.h"
#include "tools/xmlcontrol/DBMemo.h"
#include "tools/xmlcontrol/Geralmiraduto.h"
#include "tools/xmlcontrol/Tdmdb.h"
#include "ui/Dialogs.h"

#include <QHash>

namespace miraduto {

Tdmarquivos* dmarquivos = nullptr;

using consulta::InteiroSql;
using consulta::Operacao;

namespace {

// The query methods: name, error prefix and form (1 raises, 2 shows the
// statement's lines first).
struct Metodo {
    const char* nome;
    const char* prefixo;
    int forma;
};

// The first text of a row must equal, letter for letter, the name its method passes to Forma. A
// mismatch still compiles and shows up only when that method runs, as the "método sem forma"
// error.
const Metodo kMetodos[] = {
    {"CsEmpresas", "erro rotina dmarquivos2::CsEmpresas:\n", 1},
    {"CsEstabEmpresa", "erro rotina dmarquivos2::CsEstabEmpresa:\n", 1},
    {"CsExerc", "erro rotina dmarquivos2::CsExerc:\n", 1},
    {"CsExercJaCadastrado", "erro rotina dmarquivos2::CsExercJaCadastrado:\n", 1},
    {"EmpresaTemEstab", "ERRO Tdmarquivos::EmpresaTemEstab\n", 1},
    {"EmpresaTemExerc", "ERRO Tdmarquivos::EmpresaTemExerc\n", 1},
    {"ChaveXmlNaoCadastrada", "ERRO Tdmarquivos::ChaveXmlNaoCadastrada\n", 1},
    {"ObtemDadosA3TextoXml", "erro na rotina Tdmarquivos::ObtemDadosA3TextoXml: ", 2},
    {"CsXmlAgrupadoEmitDest", "erro na rotina Tdmarquivos::CsXmlAgrupadoEmitDest: ", 2},
    {"CsXmlAgrupadoDestEmit", "erro na rotina Tdmarquivos::CsXmlAgrupadoDestEmit: ", 2},
    {"CsXmlAgrupadoDest", "erro na rotina Tdmarquivos::CsXmlAgrupadoDest: ", 2},
    {"CsXmlAgrupadoEmit", "erro na rotina Tdmarquivos::CsXmlAgrupadoEmit: ", 2},
    {"AbreCsTextosXmls3", "erro rotina dmarquivos2::AbreCsTextosXmls3:\n", 2},
    {"ChaveJaIncluida", "erro rotina dmarquivos2::ChaveJaIncluida:\n", 2},
    {"ChaveJaIncluidaSaida", "erro rotina dmarquivos2::ChaveJaIncluidaSaida:\n", 2},
    {"AbreCsChaveXmlNao", "erro rotina dmarquivos2::AbreCsChaveXmlNao:\n", 2},
    {"AbreCsChaveXmlSaidas", "erro rotina dmarquivos2::AbreCsChaveXmlSaidas:\n", 2},
    {"CsChavesPegas", "erro rotina dmarquivos2::CsChavesPegas:\n", 2},
    {"CsChavesPegasSai", "erro rotina dmarquivos2::CsChavesPegasSai:\n", 2},
    {"CsRegChavesSefaz", "erro rotina dmarquivos2::CsRegChavesSefaz:\n", 1},
    {"CsRegChavesSefazSai", "erro rotina dmarquivos2::CsRegChavesSefazSai:\n", 1},
    {"CriaRegsTotaisChavesSefaz", "erro rotina dmarquivos2::CriaRegsTotaisChavesSefaz:\n", 1},
    {"CsTotaisChavesSefaz", "erro rotina dmarquivos2::CsTotaisChavesSefaz:\n", 1},
    {"ChaveJaIncluidaEntradaPlanSefaz", "erro rotina dmarquivos2::ChaveJaIncluidaEntradaPlanSefaz:\n", 2},
    {"ChaveJaIncluidaSaidaPlanSefaz", "erro rotina dmarquivos2::ChaveJaIncluidaSaidaPlanSefaz:\n", 2},
    {"CsPlanilhaSefazEntradas", "erro na rotina Tdmarquivos::CsPlanilhaSefazEntradas: ", 2},
    {"CsPlanilhaSefazSaidas", "erro na rotina Tdmarquivos::CsPlanilhaSefazSaidas: ", 2},
    {"CsRegXmlEmit", "erro rotina dmarquivos2::CsRegXmlEmit:\n", 1},
    {"CsRegXmlDest", "erro rotina dmarquivos2::CsRegXmlDest:\n", 1},
    {"CsXmlsSemChavesSefaz", "erro rotina dmarquivos2::CsXmlsSemChavesSefaz:\n", 2},
    {"CsChavesSemXml", "erro rotina dmarquivos2::CsChavesSemXml:\n", 2},
    {"CsPlanSefazENTSemArqXml", "erro na rotina Tdmarquivos::CsPlanSefazENTSemArqXml: ", 2},
    {"CsPlanSefazSAISemArqXml", "erro na rotina Tdmarquivos::CsPlanSefazSAISemArqXml: ", 2},
    {"AgrupadoXmls", "erro rotina dmarquivos2::AgrupadoXmls:\n", 2},
    {"AgrupadoXmlsCnpj", "erro rotina dmarquivos2::AgrupadoXmlsCnpj:\n", 2},
    {"AgrupadoXmlsCnpjAno", "erro rotina dmarquivos2::AgrupadoXmlsCnpjAno:\n", 2},
    {"CsClientesCadastrados", "erro rotina dmarquivos2::CsClientesCadastrados:\n", 2},
    {"NomeEmpresaDoCnpj", "erro rotina dmarquivos2::NomeEmpresaDoCnpj:\n", 1},
    {"CsResumoXmlRegs", "erro rotina dmarquivos2::CsResumoXmlRegs:\n", 1},
    {"AbreCsTextosXmls2", "erro rotina dmarquivos2::AbreCsTextosXmls2:\n", 2},
    {"AbreCsXmlsEmitMes", "erro rotina dmarquivos2::AbreCsXmlsEmitMes:\n", 2},
    {"AbreCsXmlsDestMes", "erro rotina dmarquivos2::AbreCsXmlsDestMes:\n", 2},
    {"AbreCsTextosXmls", "erro rotina dmarquivos2::AbreCsTextosXmls:\n", 2},
    {"CsTiposXmls", "erro rotina dmarquivos2::CsTiposXmls:\n", 2},
};

// The tables that have a key procedure.
bool TemProcedureDeChave(const QString& tabela) {
    // PegaGenProcedure refuses every table not listed here, so a new register table with generated
    // keys has to be added to this test as well as to the schema.
    return tabela == NomeTabEmpresa || tabela == NomeTabEstab || tabela == NomeTabPeriodo;
}

// Text values enter the statements through this helper, numeric codes through InteiroSql; a new
// condition should follow the same split, since values are joined into the SQL and not bound as
// parameters.
QString Texto(const QString& valor) { return Rotinasgerais::TrataStringFirebird(valor); }

}  // namespace

// The map is filled from kMetodos on the first call and only read afterwards. Form 2 becomes an
// OperacaoM and any other number an OperacaoR, and the caller receives its own copy.
Operacao Tdmarquivos::Forma(const char* metodo) {
    static const QHash<QString, Operacao> formas = [] {
        QHash<QString, Operacao> h;
        for (const Metodo& m : kMetodos) {
            const QString prefixo = QString::fromUtf8(m.prefixo);
            h.insert(QLatin1String(m.nome), m.forma == 2 ? consulta::OperacaoM(prefixo) : consulta::OperacaoR(prefixo));
        }
        return h;
    }();
    const auto it = formas.constFind(QLatin1String(metodo));
    if (it == formas.constEnd()) throw consulta::ErroConsulta(QStringLiteral("Tdmarquivos: método sem forma: ") + metodo);
    return *it;
}

Tdmarquivos::Tdmarquivos(Tdmdb& dmdb) : consulta::ModuloConsulta(QStringLiteral("Tdmarquivos"), QStringLiteral("de controle")), dmdb_(dmdb) {
    // The addresses of the two members are passed, not their present values, so dmdb must be fully
    // constructed before this object.
    LigaConexao(&dmdb.db, &dmdb.tr);
    // A pair handed out while the connection is closed (after the control or
    // maintenance window closed it) attaches it again.
    pool_.DefineReconexao(true);
}

Tdmarquivos::~Tdmarquivos() = default;

// Unbinds a memo from its query; null is accepted and does nothing. The source goes first, so the
// field name is cleared on a memo that no longer has a dataset behind it.
void Tdmarquivos::LiberaMemo(DBMemo* memo) {
    if (!memo) return;
    memo->setDataSource(nullptr);
    memo->setDataField(QString());
}

void Tdmarquivos::EnviaComandoDb(const QString& sql) { dmdb_.EnviaComandoDb(sql); }

// The list is one statement spread over lines, not one statement per entry: "UPDATE T" and "SET X
// = 1" are sent as a single text with a line break after each.
void Tdmarquivos::EnviaComandoDb(const QStringList& lista) {
    QString texto;
    for (const QString& l : lista) texto += l + QLatin1Char('\n');
    try {
        EnviaComandoDb(texto);
    } catch (const std::exception& e) {
        // The failure is shown together with the statement's lines and then raised again as
        // ErroConsulta, so callers see that type whatever the database layer threw, and should not
        // show the statement a second time.
        const QString msg = QStringLiteral("ERRO ROTINA Tdmarquivosapl::EnviaComandoDb::( TStringList* ): \n") +
                            consulta::TextoDoErro(e);
        TFrMensBrevanton2::Relata(msg, lista);
        throw consulta::ErroConsulta(msg);
    }
}

// A retaining commit makes the work permanent but keeps the transaction context, so queries
// already open for the grids can go on being read.
void Tdmarquivos::ConfirmaTransacao() { dmdb_.CommitRetaining(); }

// True means the chosen file may be written; a cancelled dialog and a refused overwrite both give
// false.
bool Tdmarquivos::EscolheArquivoGravacao() {
    if (!SaveDialog1.Execute()) return false;
    // The question is put once only: when the save dialog itself asks about replacing, or the file
    // does not exist, there is nothing left to confirm here.
    if (ui::dialogs().SaveFileAsksToReplace() || !Rotinasgerais::ExisteArquivo(SaveDialog1.FileName)) return true;
    return Rotinasgerais::Pergunta(QStringLiteral("arquivo [") + SaveDialog1.FileName +
                                   QStringLiteral("] já existe. Sobreescreve sobre ele"));
}

// ---------------------------------------------------------------- registers

ui::DataSource* Tdmarquivos::CsEmpresas(const QString&) {
    // The parameter is ignored and no ordering is given, so the row order is whatever the server
    // returns.
    return Consulta(Forma("CsEmpresas"), [](QStringList& l) { l << QStringLiteral("SELECT * FROM ") + NomeTabEmpresa; });
}

// Here too the second parameter has no effect on the order of the rows.
ui::DataSource* Tdmarquivos::CsEstabEmpresa(const QString& codEmpresa, const QString&) {
    return Consulta(Forma("CsEstabEmpresa"), [&](QStringList& l) {
        l << QStringLiteral("SELECT * FROM ") + NomeTabEstab
          << QStringLiteral("WHERE CODEMPRESA = ") + InteiroSql(codEmpresa);
    });
}

// The caller's ordering and the one by start date are both handed to Consulta, so no ORDER BY line
// may be added inside the lambda.
ui::DataSource* Tdmarquivos::CsExerc(const QString& codEstab, const QString& ordem) {
    return Consulta(
        Forma("CsExerc"),
        [&](QStringList& l) {
            l << QStringLiteral("SELECT * FROM ") + NomeTabPeriodo
              << QStringLiteral("WHERE CODESTAB = ") + InteiroSql(codEstab);
        },
        ordem, QStringLiteral("ORDER BY DATA_INICIO"));
}

bool Tdmarquivos::CsExercJaCadastrado(const QString& codEstab, const QString& dataInicio, const QString& dataFinal,
                                      const QString& codigo) {
    // Both ends count as part of the period. With 01/01/2023 to 31/12/2023 stored, a new one from
    // 31/12/2023 to 30/06/2024 is found, since the stored end equals the new start; one starting
    // on 01/01/2024 is not. A stored row with a null date never matches, because the comparison is
    // then unknown.
    return Existe(Forma("CsExercJaCadastrado"), [&](QStringList& l) {
        // Two periods overlap when each begins before the other ends.
        l << QStringLiteral("SELECT * FROM ") + NomeTabPeriodo
          << QStringLiteral("WHERE CODESTAB = ") + InteiroSql(codEstab)
          << QStringLiteral("AND DATA_INICIO <= ") + Rotinasgerais::TrataDataFirebird(dataFinal)
          << QStringLiteral("AND DATA_FINAL >= ") + Rotinasgerais::TrataDataFirebird(dataInicio);
        // When a period is altered its own code is left out, or it would be found overlapping
        // itself. A blank code, as for a period being added, compares against all periods of the
        // establishment.
        if (!codigo.trimmed().isEmpty()) l << QStringLiteral("AND CODIGO <> ") + InteiroSql(codigo);
    });
}

bool Tdmarquivos::EmpresaTemEstab(const QString& codEmpresa) {
    return Existe(Forma("EmpresaTemEstab"), [&](QStringList& l) {
        l << QStringLiteral("SELECT CODIGO FROM ") + NomeTabEstab
          << QStringLiteral("WHERE CODEMPRESA = ") + InteiroSql(codEmpresa);
    });
}

// Takes an establishment's code, despite the name, and tells whether any period belongs to it.
bool Tdmarquivos::EmpresaTemExerc(const QString& codEstab) {
    return Existe(Forma("EmpresaTemExerc"), [&](QStringList& l) {
        l << QStringLiteral("SELECT CODIGO FROM ") + NomeTabPeriodo
          << QStringLiteral("WHERE CODESTAB = ") + InteiroSql(codEstab);
    });
}

// 0 means nothing blocks the deletion, 1 that establishments still point to the company. Periods
// need no check of their own here, as they hang from establishments.
int Tdmarquivos::MotivoNaoExcluirEmpresa(const QString& codEmpresa) { return EmpresaTemEstab(codEmpresa) ? 1 : 0; }

// Same codes as for the company, with 1 meaning that the establishment still has periods.
int Tdmarquivos::MotivoNaoExcluirEstab(const QString& codEstab) { return EmpresaTemExerc(codEstab) ? 1 : 0; }

// No condition is tested for a period, so the answer is 0 for every code.
int Tdmarquivos::MotivoNaoExcluirExercicio(const QString&) { return 0; }

qint64 Tdmarquivos::PegaGenProcedure(const QString& tabela) {
    // The table is checked before the connection is touched, so a wrong name raises without
    // reopening the database.
    if (!TemProcedureDeChave(tabela))
        throw consulta::ErroConsulta(QStringLiteral("ERRO Tdmarquivos::PegaGenProcedure\ntabela sem procedimento de chave: ") +
                                     tabela);
    // The connection must be up before the procedure object is used on the next line, since a
    // maintenance window may have closed it.
    dmdb_.GaranteConexao();
    return Rotinasfirebird::ProximoCodigo(dmdb_.proc(), tabela);
}

// ------------------------------------------------------- stored XML register

bool Tdmarquivos::ChaveXmlNaoCadastrada(const QString& chave) {
    // The result is inverted: true when no row has this key, so the note can still be inserted.
    // Its form is 1, so a failed query raises and is not taken for a missing note.
    return !Existe(Forma("ChaveXmlNaoCadastrada"), [&](QStringList& l) {
        l << QStringLiteral("SELECT CHAVE FROM ") + NomeTabTextoXml << QStringLiteral("WHERE CHAVE = ") + Texto(chave);
    });
}

// When the key is not found the record comes back with its initial values, so an empty CHAVE marks
// the missing note.
TInfCadA3TextoXml Tdmarquivos::ObtemDadosA3TextoXml(const QString& chave) {
    TInfCadA3TextoXml r;
    Leitura(
        Forma("ObtemDadosA3TextoXml"),
        [&](QStringList& l) {
            l << QStringLiteral("SELECT * FROM ") + NomeTabTextoXml << QStringLiteral("WHERE CHAVE = ") + Texto(chave);
        },
        [&r](fb::Query& q) {
            // An empty result has no current row to read, so the fields are loaded only when there
            // is one.
            if (!q.Eof()) r.CarregaDados(q);
        });
    return r;
}

namespace {
// The same column list serves as select list, grouping and the ordering given to Consulta, so it
// must hold plain column names without aliases. "CNPJ_DEST" gives SELECT CNPJ_DEST, COUNT(*) QTE
// grouped by CNPJ_DEST, and the count is read under the name QTE.
ui::DataSource* Agrupado(Tdmarquivos& m, const char* metodo, const QString& colunas, const QString& ordem) {
    return m.Consulta(
        Tdmarquivos::Forma(metodo),
        [&](QStringList& l) {
            l << QStringLiteral("SELECT ") + colunas + QStringLiteral(", COUNT(*) QTE")
              << QStringLiteral("FROM ") + NomeTabTextoXml << QStringLiteral("GROUP by ") + colunas;
        },
        ordem, QStringLiteral("order by ") + colunas);
}
}  // namespace

ui::DataSource* Tdmarquivos::CsXmlAgrupadoEmitDest(const QString& ordem) {
    return Agrupado(*this, "CsXmlAgrupadoEmitDest", QStringLiteral("CNPJ_EMIT, CNPJ_DEST"), ordem);
}

// The pairs and counts equal those of CsXmlAgrupadoEmitDest; only the column order and the
// ordering text change, with the recipient leading.
ui::DataSource* Tdmarquivos::CsXmlAgrupadoDestEmit(const QString& ordem) {
    return Agrupado(*this, "CsXmlAgrupadoDestEmit", QStringLiteral("CNPJ_DEST, CNPJ_EMIT"), ordem);
}

ui::DataSource* Tdmarquivos::CsXmlAgrupadoDest(const QString& ordem) {
    return Agrupado(*this, "CsXmlAgrupadoDest", QStringLiteral("CNPJ_DEST"), ordem);
}

ui::DataSource* Tdmarquivos::CsXmlAgrupadoEmit(const QString& ordem) {
    return Agrupado(*this, "CsXmlAgrupadoEmit", QStringLiteral("CNPJ_EMIT"), ordem);
}

// Selects every stored note with its whole text, unfiltered; AbreCsTextosXmls3 leaves TEXTO out
// and suits lists that need only the keys and dates.
ui::DataSource* Tdmarquivos::AbreCsTextosXmls() {
    return Consulta(Forma("AbreCsTextosXmls"), [](QStringList& l) {
        l << QStringLiteral("SELECT CHAVE, CNPJ_EMIT, CNPJ_DEST, DATA_EMISSAO, ANO_EMISSAO, MES_EMISSAO, TEXTO")
          << QStringLiteral("FROM ") + NomeTabTextoXml;
    });
}

ui::DataSource* Tdmarquivos::AbreCsTextosXmls3(const QString& cnpj, const QString& ano) {
    return Consulta(Forma("AbreCsTextosXmls3"), [&](QStringList& l) {
        // Each fragment becomes a line of its own and carries its own comma; a column added after
        // MES_EMISSAO needs one placed before it.
        l << QStringLiteral("SELECT ") << QStringLiteral("CHAVE,") << QStringLiteral("CNPJ_EMIT,")
          << QStringLiteral("CNPJ_DEST,") << QStringLiteral("DATA_EMISSAO,") << QStringLiteral("ANO_EMISSAO,")
          << QStringLiteral("MES_EMISSAO") << QStringLiteral("FROM ") + NomeTabTextoXml;
        QString condicao;
        if (!cnpj.isEmpty()) {
            const QString n = InteiroSql(cnpj);
            // The parentheses keep the two CNPJ tests together. AND binds tighter than OR, so
            // without them the year would limit only the recipient side.
            condicao = QStringLiteral("WHERE ( CNPJ_EMIT = ") + n + QStringLiteral(" OR CNPJ_DEST = ") + n + QStringLiteral(" )");
        }
        // The year opens the WHERE when no CNPJ was given and otherwise joins it with AND; with
        // both, the line reads WHERE ( CNPJ_EMIT = n OR CNPJ_DEST = n ) AND ANO_EMISSAO = year.
        if (!ano.isEmpty())
            condicao += (condicao.isEmpty() ? QStringLiteral("WHERE ") : QStringLiteral(" AND ")) +
                        QStringLiteral(" ANO_EMISSAO = ") + InteiroSql(ano);
        // With neither filter given no condition line is added, and the whole register is listed
        // by issue date.
        if (!condicao.isEmpty()) l << condicao;
        l << QStringLiteral("ORDER BY DATA_EMISSAO");
    });
}

}  // namespace miraduto
