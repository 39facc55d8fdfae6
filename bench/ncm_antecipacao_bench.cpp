// The NCM tool's anticipation over one batch of 2,000 notes with 20,000
// items (half partial, half total over 100 products), on a database the
// tool builds itself:
// - "Re&sumo", "Por Notas" and "Totais" opened and read to their last row,
//   each against the same statement's rows fetched through the engine's own
//   API;
// - the partial value fill and the rate fill, each against one statement
//   through the engine's own API, in one transaction, that reads what the
//   fill must read (each note of the batch and the sums of its items, for
//   the value fill) and writes the same rows.
// Each in interleaved pairs on the tool's own attachment. Goal: each within
// 3x of its yardstick.
#include "fb/Query.h"
#include "tools/ncm/Dmoddb.h"
#include "tools/ncm/Dmodtabelas.h"
#include "ui/ScriptedDialogs.h"
#include "common/ComandoCru.h"
#include "common/Pares.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct Base {
    QTemporaryDir dir{QDir::tempPath() + "/zelmonte-bench-XXXXXX"};
    ui::ScriptedDialogs dialogos;
    ui::DialogsScope escopo{dialogos};
    std::unique_ptr<zelmonte::Tdmdb> m;
    std::unique_ptr<zelmonte::Tdmtabelas> t;

    Base() {
        qputenv("BREVANTON_PASTA_APLICACAO", dir.path().toUtf8());
        m = std::make_unique<zelmonte::Tdmdb>();
        m->AbreBancoDeDados();
        t = std::make_unique<zelmonte::Tdmtabelas>(*m);
        m->EnviaComandoDb(QString("INSERT INTO CADLOTES_01LOTES (CODIGO, DESCRICAO) VALUES (1, 'LOTE')"));
        m->EnviaComandoDb(QString(
            "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= 100) DO BEGIN "
            "INSERT INTO CADLOTES_00CADPRODUTOS (CODIGO, DESCRICAO, MVA, ALIQUOTA) "
            "VALUES (:I, 'PRODUTO ' || :I, 30 + MOD(:I, 20) + 0.33, 17 + MOD(:I, 3)); I = I + 1; END END"));
        // Notes of 10,000.00; five partial items of 900.00 and five total
        // items of 1,000.00 each, so every note is left 500.00 to cover.
        m->EnviaComandoDb(QString(
            "EXECUTE BLOCK AS DECLARE N INTEGER = 1; DECLARE K INTEGER; BEGIN WHILE (N <= 2000) DO BEGIN "
            "INSERT INTO CADLOTES_02NOTAS (CODIGO, CODIGOLOTE, NUMERO, VALORTOTAL, UF_ORIGEM, INSCRICAO_DESTINO) "
            "VALUES (:N, 1, :N, 10000, 'SP', 'D' || MOD(:N, 50)); K = 1; WHILE (K <= 5) DO BEGIN "
            "INSERT INTO CADLOTES_03ANTPARCIAIS (CODIGO, CODIGONOTA, VALOR, ALIQ_INTERNA, REDUCAO_BC) "
            "VALUES ((:N - 1) * 5 + :K, :N, 900, IIF(MOD(:K, 2) = 0, 17.5, NULL), MOD(:K, 3) * 10); "
            "INSERT INTO CADLOTES_03ANTTOTAIS (CODIGO, CODIGONOTA, CODPRODUTO, VALOR, REDUCAO_BC) "
            "VALUES ((:N - 1) * 5 + :K, :N, MOD(:N * :K, 100) + 1, 1000, MOD(:K, 2) * 10); "
            "K = K + 1; END N = N + 1; END END"));
        m->EnviaComandoDb(QString("SET GENERATOR GEN_CADLOTES_03ANTPARCIAIS TO 100000"));
    }
    // Back to the batch as built: the fills' work undone.
    void Restaura() {
        m->EnviaComandoDb(QString("DELETE FROM CADLOTES_03ANTPARCIAIS WHERE CODIGO > 100000"));
        m->EnviaComandoDb(QString("UPDATE CADLOTES_03ANTPARCIAIS SET ALIQ_INTERNA = NULL WHERE MOD(CODIGO, 2) = 1"));
    }
};

Base& base() {
    static Base b;
    return b;
}

int LeAteOFim(fb::Query& q) {
    int n = 0;
    for (q.First(); !q.Eof(); q.Next()) ++n;
    return n;
}

// The tool's statement of each page, and the page opened and read by it.
ui::DataSource* AbrePagina(int op) {
    Base& b = base();
    return op == 0 ? b.t->CsResumoAntecLote(1) : op == 1 ? b.t->CsTotaisPorNotaLote(1) : b.t->CsAntTotaisLote(1);
}
std::string TextoDaPagina(int op) {
    const QStringList t = op == 0   ? zelmonte::Tdmtabelas::LinhasResumoAntecLote(1)
                          : op == 1 ? zelmonte::Tdmtabelas::LinhasTotaisPorNotaLote(1)
                                    : zelmonte::Tdmtabelas::LinhasAntTotaisLote(1);
    return t.join(QLatin1Char('\n')).toStdString();
}

// A raw statement on the tool's attachment and transaction.
std::unique_ptr<bench::ComandoCru> Cru(const std::string& sql) {
    Base& b = base();
    b.m->tr.EnsureStarted();
    return std::make_unique<bench::ComandoCru>(b.m->db.attachment(), b.m->tr.handle(), sql);
}

// An amount in cents into an exact or floating parameter.
void Centavos(bench::ComandoCru& c, unsigned i, int64_t v) {
    if (c.Flutuante(i)) {
        c.Duplo(i, double(v) / 100);
        return;
    }
    for (int e = c.Escala(i); e < -2; ++e) v *= 10;
    for (int e = -2; e < c.Escala(i); ++e) v /= 10;
    c.Inteiro(i, v);
}

struct Linhas {
    int produto = -1, piso = -1;
    void Compara() const {
        if (produto >= 0 && piso >= 0 && produto != piso)
            throw std::runtime_error("the yardstick came to " + std::to_string(piso) + " rows, the tool to " +
                                     std::to_string(produto));
    }
};

bench::Pares ParesDaConsulta(int op) {
    auto l = std::make_shared<Linhas>();
    bench::Pares p;
    p.meta = "Consulta/op:" + std::to_string(op);
    p.produto = {"Pagina", nullptr,
                 [l, op] {
                     l->produto = LeAteOFim(*AbrePagina(op)->DataSet());
                     base().t->qr.Close();
                 },
                 [l] { l->Compara(); }};
    p.piso = {"BuscaCrua", nullptr, [l, op] { l->piso = int(Cru(TextoDaPagina(op))->ContaLinhas()); },
              [l] { l->Compara(); }};
    p.objetivo = 3;
    return p;
}

// After the rate fill, no partial item of the batch is left without a rate.
void SemAliquota() {
    const auto q = Cru("SELECT 1 FROM CADLOTES_03ANTPARCIAIS WHERE ALIQ_INTERNA IS NULL "
                       "AND CODIGONOTA IN (SELECT CODIGO FROM CADLOTES_02NOTAS WHERE CODIGOLOTE = 1)");
    const int64_t sem = q->ContaLinhas();
    if (sem != 0) throw std::runtime_error(std::to_string(sem) + " partial items left without a rate");
}

bench::Pares ParesDoPreenchimento(int op) {
    auto l = std::make_shared<Linhas>();
    bench::Pares p;
    p.meta = "Preenchimento/op:" + std::to_string(op);
    p.produto = {"Ferramenta", [] { base().Restaura(); },
                 [l, op] {
                     Base& b = base();
                     l->produto = op == 0 ? b.t->AtualizaValorAntParcial(1) : b.t->PreencheAliqAntParcial(1, "17");
                 },
                 [l, op] {
                     if (op == 0) l->Compara();
                     else SemAliquota();
                 }};
    p.piso = {"ComandoCru", [] { base().Restaura(); },
              [l, op] {
                  Base& b = base();
                  if (op == 0) {
                      // What is left of each note of the batch once its
                      // items are taken off, read and written by the
                      // engine in one statement: the fill cannot write a
                      // value without reading the note and its items.
                      auto ins = Cru(
                          "INSERT INTO CADLOTES_03ANTPARCIAIS (CODIGO, CODIGONOTA, VALOR) "
                          "SELECT GEN_ID(GEN_CADLOTES_03ANTPARCIAIS, 1), R.NOTA, R.RESTO FROM ("
                          "SELECT N.CODIGO NOTA, N.VALORTOTAL"
                          " - COALESCE((SELECT SUM(I.VALOR) FROM CADLOTES_03ANTPARCIAIS I WHERE I.CODIGONOTA = N.CODIGO), 0)"
                          " - COALESCE((SELECT SUM(I.VALOR) FROM CADLOTES_03ANTTOTAIS I WHERE I.CODIGONOTA = N.CODIGO), 0)"
                          " RESTO FROM CADLOTES_02NOTAS N WHERE N.CODIGOLOTE = ? AND N.VALORTOTAL IS NOT NULL "
                          "ORDER BY N.CODIGO) R WHERE R.RESTO > 0");
                      ins->Inteiro(0, 1);
                      ins->Executa();
                  } else {
                      // Every partial item of the batch without its rate.
                      auto upd = Cru("UPDATE CADLOTES_03ANTPARCIAIS SET ALIQ_INTERNA = ? WHERE ALIQ_INTERNA IS NULL "
                                     "AND CODIGONOTA IN (SELECT CODIGO FROM CADLOTES_02NOTAS WHERE CODIGOLOTE = 1)");
                      Centavos(*upd, 0, 1700);
                      upd->Executa();
                  }
                  b.m->tr.CommitRetaining();
              },
              [l, op] {
                  if (op == 0) {
                      l->piso = int(Cru("SELECT 1 FROM CADLOTES_03ANTPARCIAIS WHERE CODIGO > 100000")->ContaLinhas());
                      l->Compara();
                  } else {
                      SemAliquota();
                  }
              }};
    p.objetivo = 3;
    return p;
}

const bool kPares = [] {
    for (int op = 0; op < 3; ++op) bench::RegistraPares(ParesDaConsulta(op));
    for (int op = 0; op < 2; ++op) bench::RegistraPares(ParesDoPreenchimento(op));
    return true;
}();

}  // namespace
