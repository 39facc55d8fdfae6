// Two lists of the audit query module on one audit file that also holds the
// NF-e XML store, opened and read to the last row:
// - the imported entry notes still to transfer, over 100,000 imported notes
//   (one in fifty cancelled) of which 50,000 are audit entry notes already;
// - the entry items with retained tax of other states' suppliers, over
//   200,000 entry items of 20,000 notes from 100 suppliers with two
//   situation rows each.
// The store's indexes come from its own opening; the indexes of the links
// between imported and audit notes are made as the audit module's
// adaptation makes them. Goal: each opens and is read in a few seconds, at
// most five, on the median of five runs.
#include "db/audit/TIbTabFiscal.h"
#include "db/query/Tdmarquivos.h"
#include "fb/Query.h"
#include "imports/nfe/Tdmxmlfb2.h"
#include "db/xmlstore/VarDbImpXML2.h"
#include "ui/ScriptedDialogs.h"
#include "common/Encerramento.h"
#include "common/Plano.h"
#include "Rodadas.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

#include <functional>

namespace {

constexpr int kImportadas = 100000;
constexpr int kItens = 200000;
constexpr double kSegundos = 5;

struct Base {
    QTemporaryDir dir{QDir::tempPath() + "/brevanton-bench-XXXXXX"};
    fb::Database db;
    Tdmarquivos dm;
    bool ok = false;
    Base() {
        qputenv("BREVANTON_PASTA_APLICACAO", dir.path().toLocal8Bit());
        ui::ScriptedDialogs dialogos;
        ui::DialogsScope escopo(dialogos);
        TIbTabFiscal fiscal;
        fiscal.AtribuiDb(&db);
        fiscal.AtribuiTr(&db.DefaultTransaction());
        fiscal.AtribuiDirBancoDeDados(dir.path());
        fiscal.AtribuiNomeBancoDeDados("BENCH.GDB");
        fiscal.AtribuiUsuarioSenha("masterkey");
        fiscal.AbreBancoDeDados();
        if (db.DefaultTransaction().InTransaction()) db.DefaultTransaction().Commit();
        VarDbImpXML2.Diretorio = dir.path();
        VarDbImpXML2.NomeArquivo = "BENCH.GDB";
        VarDbImpXML2.Usuario = "SYSDBA";
        VarDbImpXML2.Senha = "masterkey";
        {
            Tdmxmlfb2 xml;
            ok = xml.AbreBancoDeDados();
            xml.FechaBancoDeDados();
        }
        if (!ok) return;
        db.DefaultTransaction().StartTransaction();
        for (const char* indice : {"CREATE INDEX IX_AUD_ENT000_NOTAS_NFE ON AUD_ENT000_NOTAS (CODIGONFE)",
                                   "CREATE INDEX IX_AUD_SAI000_NOTAS_NFE ON AUD_SAI000_NOTAS (IMPXML_CODIGONFE)",
                                   "CREATE INDEX IX_AUD_ENT000_NOTAS_CHAVE ON AUD_ENT000_NOTAS (CHAVE_NFE)",
                                   "CREATE INDEX IX_AUD_05_EMIT_DEST_TIPO_EMIT ON AUD_05_EMIT_DEST_TIPO (COD_EMIT_DEST)"}) {
            db.ExecuteImmediate(QLatin1String(indice));
            db.DefaultTransaction().CommitRetaining();
        }
        // Imported notes: odd codes are purchases of the establishment
        // 12345678000195, even ones its sales; 50,000 audit entry notes carry
        // the sales' codes and every other purchase's (those of codes 3, 7,
        // 11, ...).
        db.ExecuteImmediate(QString(
            "EXECUTE BLOCK AS DECLARE I INTEGER = 1; DECLARE K VARCHAR(44); BEGIN "
            "WHILE (I <= %1) DO BEGIN "
            "K = '2911' || LPAD(I, 40, '0'); "
            "INSERT INTO X001_IDE (CODIGONFE, CODIMPORTACAO, ID, NATOP, MOD, SERIE, NNF, DEMI, TPNF) "
            "VALUES (:I, 1 + (:I - 1) / 1000, 'NFe' || :K, 'COMPRA', '55', '1', :I, '2024-05-03', '1'); "
            "INSERT INTO X010_EMIT (CODIGONFE, CNPJ, XNOME, UF) VALUES (:I, "
            "IIF(MOD(:I, 2) = 1, '11222333000181', '12345678000195'), 'EMITENTE LTDA', 'BA'); "
            "INSERT INTO X014_DEST (CODIGONFE, CNPJ, XNOME, UF) VALUES (:I, "
            "IIF(MOD(:I, 2) = 1, '12345678000195', '44555666000199'), 'DESTINATARIO SA', 'PE'); "
            "INSERT INTO X301_ICMSTOT (CODIGONFE, VBC, VICMS, VPROD, VNF) VALUES (:I, 100, 17, 100, 100); "
            "INSERT INTO X000_ARQXML (CODIGONFE, INFNFE_ID, CODIGOIMP, CSTAT_PROT) "
            "VALUES (:I, 'NFe' || :K, 1 + (:I - 1) / 1000, '100'); "
            "IF (MOD(I, 50) = 0) THEN "
            "INSERT INTO X380_EVENTOS (CODIGO, CHAVENFE, TPEVENTO, CSTAT) VALUES (:I, :K, '110111', '135'); "
            "IF (MOD(I, 2) = 0) THEN "
            "INSERT INTO AUD_ENT000_NOTAS (CODIGO, CODIGONFE, CHAVE_NFE, CODIGOESTAB) "
            "VALUES (:I, IIF(MOD(:I, 4) = 0, :I - 1, :I), :K, 1); "
            "I = I + 1; END END").arg(kImportadas));
        db.DefaultTransaction().CommitRetaining();
        // Entry items: notes 200,001 on, ten items each, suppliers 1 to 100
        // (odd ones from SP with a home-state ST registration, even ones
        // from the home state); the first item of each note retains tax.
        db.ExecuteImmediate(QString(
            "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN "
            "WHILE (I <= 100) DO BEGIN "
            "INSERT INTO AUD_04_EMIT_DESTIN (CODIGO, INSCRICAO, NOME, END_UF, IE_ST_QZ) "
            "VALUES (:I, :I, 'FORNECEDOR ' || :I, IIF(MOD(:I, 2) = 1, 'SP', 'QZ'), IIF(MOD(:I, 2) = 1, '123', NULL)); "
            "INSERT INTO AUD_05_EMIT_DEST_TIPO (CODIGO, COD_EMIT_DEST, DATA_INI_VIG, DATA_FIM_VIG, PORTE, REGIME_TRIBUT, "
            "SIT_CADASTRAL) VALUES (2 * :I, :I, '2020-01-01', NULL, 0, 0, 1); "
            "INSERT INTO AUD_05_EMIT_DEST_TIPO (CODIGO, COD_EMIT_DEST, DATA_INI_VIG, DATA_FIM_VIG, PORTE, REGIME_TRIBUT, "
            "SIT_CADASTRAL) VALUES (2 * :I + 1, :I, '2024-01-01', NULL, 0, 0, 2); "
            "I = I + 1; END "
            "I = 1; "
            "WHILE (I <= %1 / 10) DO BEGIN "
            "INSERT INTO AUD_ENT000_NOTAS (CODIGO, REMETENTE, DATAEMISSAO, DATAENT_CONFIRM, CODIGOESTAB) "
            "VALUES (200000 + :I, 1 + MOD(:I, 100), '2024-03-01', '2024-03-05', 1); "
            "I = I + 1; END "
            "I = 1; "
            "WHILE (I <= %1) DO BEGIN "
            "INSERT INTO AUD_ENT001_ITENS (CODIGO, CODIGONOTA, COD_PROD_TRIB, EMIT_CNPJ_CPF, VALORPRODUTO, VICMSSTRET) "
            "VALUES (:I, 200000 + 1 + (:I - 1) / 10, 0, 1, 10, IIF(MOD(:I, 10) = 1, 1.5, NULL)); "
            "I = I + 1; END END").arg(kItens));
        db.DefaultTransaction().CommitRetaining();
        dm.AtribuiDb(&db, &db.DefaultTransaction());
    }
};

Base& base() {
    return bench::Unico<Base>();
}

// Each run opens the list and reads it to its last row; the plan is shown
// once, outside the clock. The goal is judged on the median of the runs.
void Le(benchmark::State& state, const char* meta, const char* nome, const std::function<ui::DataSource*()>& abre,
        int esperadas) {
    if (!base().ok) {
        state.SkipWithError("store did not open");
        return;
    }
    bench::MedianaDeSegundos m;
    bool plano = true;
    for (auto _ : state) {
        if (m.Parar(state)) break;
        int linhas = 0;
        QString sql;
        m.Mede([&] {
            ui::DataSource* ds = abre();
            if (plano) sql = std::as_const(*ds->DataSet()).SQL().join(QLatin1Char('\n'));
            linhas = ds->DataSet()->RecordCount();
            base().dm.FechaQueryGenerico(ds);
        });
        if (plano) bench::MostraPlano(QLatin1String(nome), base().db, base().db.DefaultTransaction(), sql);
        plano = false;
        if (linhas != esperadas) {
            state.SkipWithError(("rows: " + std::to_string(linhas)).c_str());
            return;
        }
    }
    m.Meta(meta, kSegundos);
}

void NotasAindaNaoTransferidas(benchmark::State& state) {
    // Purchases are the odd codes, half of them transferred; the cancelled
    // notes (one in fifty) are all sales: 25,000 remain.
    Le(state, "NotasAindaNaoTransferidas", "the imported entry notes not yet transferred",
       [] { return base().dm.AuditCsXmlEntNaoTranf2(QStringLiteral("12345678000195"), QString(), QString()); },
       kImportadas / 4);
}

void IcmsRetido(benchmark::State& state) {
    // One item per note retains tax; the even notes come from SP.
    Le(state, "IcmsRetido", "the entry items with retained tax",
       [] { return base().dm.IcmsRetidoFornecedor(false, QString(), QString()); }, kItens / 20);
}

}  // namespace

BENCHMARK(NotasAindaNaoTransferidas)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(IcmsRetido)->Unit(benchmark::kMillisecond)->Iterations(5);
