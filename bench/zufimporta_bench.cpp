// The ZUF import run over a generated extract of 100,000 lines (taxpayers
// 2012, DAEs 2722, instalment payments 2482, data lines of a table the run
// does not read, 2092, and lines of a table it never imports, 2732), without
// the window, beside a yardstick measured in the same run on a database of
// its own.
//
// The run: the file read line by line on its own connection, each line
// split and dispatched, the batch row, the writers' rows and the raw lines
// stored in one transaction, committed at the end, the listing gathered.
//
// The yardstick shares no code with the product (below).
// "ratio" is the run's speed over the yardstick's (goal: at least 0.5).
#include "AplicacaoBench.h"
#include "common/CamposVirgula.h"
#include "common/ComandoCru.h"
#include "imports/zuf/ImportacaoZuf.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>

#include <charconv>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int kLinhas = 100000;

QByteArray Extrato() {
    QByteArray a;
    a.reserve(kLinhas * 200);
    for (int i = 0; i < kLinhas; ++i) {
        QByteArray l;
        switch (i % 5) {
            case 0:
                l = "\"2012\",\"" + QByteArray::number(100000 + i) + "\"";
                for (int k = 2; k <= 49; ++k)
                    l += k == 5 ? ",\"EMPRESA " + QByteArray::number(i) + " LTDA\"" : ",\"" + QByteArray::number(k) + "\"";
                break;
            case 1:
                l = "\"2722\",\"" + QByteArray::number(900000 + i) + "\",\"" + QByteArray::number(100000 + i) +
                    "\",\"12\",\"BANCO\",\"3/2019\",\"1\",\"05/03/2019\",\"06/03/2019\",\"0,00\",\"1145\",\"ICMS\","
                    "\"1234,56\",\"0\",\"0\",\"12,3\",\"1246,86\",\"A\",\"B\",\"C\",\"D\"";
                break;
            case 2:
                l = "\"2482\",\"P" + QByteArray::number(i) + "\"";
                for (int k = 2; k <= 22; ++k)
                    l += k == 19 ? ",\"PAGAMENTO DA PARCELA " + QByteArray::number(i) + "\"" : ",\"" + QByteArray::number(k) + "\"";
                break;
            case 3:
                l = "\"2092\",\"" + QByteArray::number(i) + "\",\"HABILITACAO\",\"01/01/2020\",\"S\"";
                break;
            default:
                l = "\"2732\",\"" + QByteArray::number(i) + "\",\"DME D'AGUA\",\"01/01/2020\",\"1234,56\"";
        }
        a += l + "\r\n";
    }
    return a;
}

// ---------------------------------------------------------------------------
// The yardstick: the extract read line by line, split by the comma rules in
// plain C++, each field converted once into its column's type and bound onto
// INSERTs prepared once per table through the engine's API (keys from the
// tables' key procedures where the run draws them), one transaction, on a
// database of its own. Only the record codes the generated extract holds have
// their layouts here; it leaves out the batch row and the listing.

const char* const kContribInscrito[] = {
    "INSCRICAO", "CNPJ_BASE", "CNPJ_FILIAL", "CNPJ_DIG", "NOME", "FANTASIA", "CAMPO1", "CAMPO2", "SITUACAO", "CAMPO3",
    "PORTE", "TIPO_SOCIETARIO", "REGIME_TRIBUTARIO", "TIPO_FILIAL", "ATIVIDADE_ECONOMICA", "DATA_CADASTRO",
    "END_LOGRAD_TIPO", "END_LOGRAD_NOME", "END_NUMERO", "END_BAIRRO", "END_CEP", "END_MUNICIPIO", "END_UF",
    "NUMERO_NIRE", "CAMPO4", "CAMPO5", "CAMPO6", "CAMPO7", "CONTADOR_CRC_NUM", "CONTADOR_CRC_UF", "CAMPO8", "CAMPO9",
    "FONE_DDD", "FONE_NUMERO", "CAMPO10", "CAMPO11", "CAMPO12", "EMAIL", "CAMPO13", "CAMPO14", "END_COMPLEM", "CAMPO15",
    "CAMPO16", "CAMPO17", "ATIVID_CATEGORIA", "ATIVID_DESCRICAO", "REG_TRIB_DESCRIC", "REG_TRIB_XXX", "REG_TRIB_DATA"};
// ZUF_DAE up to CAMPO6: T text, I integer, V amount with a decimal comma.
const char* const kDae[] = {"CODDAE", "INSCRICAO", "CAMPO1", "AGENTE_ARREC", "COMPETENCIA", "CAMPO7", "DATA1",
                            "DATA2", "CAMPO2", "CODRECEITA", "DESC_RECEITA", "VALOR_PRINC", "VALOR2", "VALOR3",
                            "VALOR4", "VALOR_TOTAL", "CAMPO3", "CAMPO4", "CAMPO5", "CAMPO6"};
const char kTiposDae[] = "IIITTITTVITVVVVVTTTT";

std::string Lista(const char* const* nomes, size_t n, const char* prefixo) {
    std::string l = prefixo;
    for (size_t i = 0; i < n; ++i) l += std::string(i || *prefixo ? ", " : "") + nomes[i];
    return l;
}
std::string Marcas(size_t n) {
    std::string m = "?";
    for (size_t i = 1; i < n; ++i) m += ", ?";
    return m;
}

// A text as the writers store it: apostrophes become blanks, "#" goes.
std::string Limpo(std::string_view s) {
    std::string t;
    t.reserve(s.size());
    for (char c : s) {
        if (c == '#') continue;
        t += c == '\'' ? ' ' : c;
    }
    return t;
}

int64_t Inteiro(std::string_view v) {
    int64_t x = 0;
    const auto r = std::from_chars(v.data(), v.data() + v.size(), x);
    if (v.empty() || r.ec != std::errc() || r.ptr != v.data() + v.size())
        throw std::runtime_error("não é inteiro: " + std::string(v));
    return x;
}

int64_t Escalado(std::string_view v, int escala) {
    const size_t virgula = v.find(',');
    const std::string_view inteira = v.substr(0, virgula);
    const std::string_view fracao = virgula == std::string_view::npos ? std::string_view() : v.substr(virgula + 1);
    if (int(fracao.size()) > -escala) throw std::runtime_error("casas demais: " + std::string(v));
    int64_t x = Inteiro(inteira);
    for (int i = 0; i < -escala; ++i) x = x * 10 + (size_t(i) < fracao.size() ? fracao[size_t(i)] - '0' : 0);
    return x;
}

void LigaTexto(bench::ComandoCru& c, unsigned i, const std::string& campo) {
    if (campo.empty()) c.Nulo(i);
    else c.Texto(i, Limpo(campo));
}

// One run of the yardstick into the database at `banco`; gives the rows.
int Trena(const std::string& banco, const QByteArray& extrato) {
    bench::ConexaoCrua c(banco, "SYSDBA", "masterkey");
    const int64_t lote = 1;
    int rows = 0;
    {
        bench::ComandoCru contrib(c.att(), c.tra(),
                                  "INSERT INTO ZUF_CONTRIB_INSCRITO (" + Lista(kContribInscrito, 49, "") +
                                      ", CODIGOIMP) VALUES (" + Marcas(50) + ")");
        bench::ComandoCru dae(c.att(), c.tra(),
                              "INSERT INTO ZUF_DAE (" + Lista(kDae, 20, "") + ", CODIGOIMP) VALUES (" + Marcas(21) + ")");
        std::string pg = "INSERT INTO I13_AUTO_PARCETO_PGTO (ID";
        for (int k = 1; k <= 22; ++k) pg += (k < 10 ? ", CAMPO0" : ", CAMPO") + std::to_string(k);
        bench::ComandoCru pgto(c.att(), c.tra(), pg + ", CODIGOIMP) VALUES (" + Marcas(24) + ")");
        bench::ComandoCru chavePgto(c.att(), c.tra(), "EXECUTE PROCEDURE PROC_GEN_I13_AUTO_PARCETO_PGTO");
        bench::ComandoCru naoImp(c.att(), c.tra(),
                                 "INSERT INTO ZUF_XX999_NAOIMP (CODIGO, CODIGOIMP, TEXTO, NUMLINHA) VALUES (?, ?, ?, ?)");
        bench::ComandoCru chaveNaoImp(c.att(), c.tra(), "EXECUTE PROCEDURE PROC_GEN_ZUF_XX999_NAOIMP");
        std::string_view resto(extrato.constData(), size_t(extrato.size()));
        std::vector<std::string> campos;
        int64_t numero = 0;
        while (!resto.empty()) {
            const size_t fim = resto.find('\n');
            std::string_view l = resto.substr(0, fim);
            resto = fim == std::string_view::npos ? std::string_view() : resto.substr(fim + 1);
            if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
            ++numero;
            bench::SeparaVirgulas(l, campos);
            if (campos.empty()) continue;
            const std::string& codigo = campos[0];
            const auto campo = [&campos](size_t k) -> const std::string& {
                static const std::string vazio;
                return k < campos.size() ? campos[k] : vazio;
            };
            if (codigo == "2012") {
                for (unsigned k = 0; k < 49; ++k) LigaTexto(contrib, k, campo(k + 1));
                contrib.Inteiro(49, lote);
                contrib.Executa();
            } else if (codigo == "2722") {
                for (unsigned k = 0; k < 20; ++k) {
                    const std::string& v = campo(k + 1);
                    if (v.empty()) dae.Nulo(k);
                    else if (kTiposDae[k] == 'T') dae.Texto(k, Limpo(v));
                    else if (kTiposDae[k] == 'I') dae.Inteiro(k, Inteiro(v));
                    else dae.Inteiro(k, Escalado(v, dae.Escala(k)));
                }
                dae.Inteiro(20, lote);
                dae.Executa();
            } else if (codigo == "2482") {
                pgto.Inteiro(0, chavePgto.ExecutaInteiro());
                for (unsigned k = 1; k <= 22; ++k) LigaTexto(pgto, k, campo(k));
                pgto.Inteiro(23, lote);
                pgto.Executa();
            } else if (codigo == "2092" || codigo == "2732") {
                // The whole line without its double quotes, apostrophes as blanks.
                std::string texto;
                texto.reserve(l.size());
                for (char ch : l)
                    if (ch != '"') texto += ch == '\'' ? ' ' : ch;
                naoImp.Inteiro(0, chaveNaoImp.ExecutaInteiro());
                naoImp.Inteiro(1, lote);
                naoImp.Texto(2, texto);
                naoImp.Inteiro(3, numero);
                naoImp.Executa();
            } else {
                throw std::runtime_error("código sem layout na trena: " + codigo);
            }
            ++rows;
        }
    }
    c.Confirma();
    return rows;
}

void ImportaZufBench(benchmark::State& state) {
    const QByteArray extrato = Extrato();
    for (auto _ : state) {
        double tRun = 0, tTrena = 0;
        int guardadas = 0;
        {
            AplicacaoBench apl;
            const QString arquivo = apl.dir.filePath(QStringLiteral("extrato.txt"));
            QFile f(arquivo);
            f.open(QIODevice::WriteOnly);
            f.write(extrato);
            f.close();
            ImportacaoZuf run(apl.db.params(), arquivo);
            run.PastaResumo = apl.programa.path();
            int avisos = 0;
            QObject::connect(&run, &ImportacaoZuf::LinhasListadas, [&](const QStringList&, const QStringList&, int) {
                ++avisos;
            });
            QElapsedTimer t;
            t.start();
            run.Executa();
            tRun = double(t.nsecsElapsed()) / 1e9;
            if (!run.Resumo.gravada) {
                state.SkipWithError(("the run failed: " + run.Resumo.falha).toStdString().c_str());
                return;
            }
            for (const auto& [tabela, n] : run.Resumo.linhasPorTabela) guardadas += n;
            state.counters["reports"] = double(avisos);
        }
        int escritas = 0;
        {
            AplicacaoBench apl;
            const std::string banco = apl.db.params().databaseName.toStdString();
            apl.db.DefaultTransaction().Commit();
            apl.db.Close();
            QElapsedTimer t;
            t.start();
            escritas = Trena(banco, extrato);
            tTrena = double(t.nsecsElapsed()) / 1e9;
        }
        state.SetIterationTime(tRun);
        state.counters["lines/s"] = double(kLinhas) / tRun;
        state.counters["rows"] = double(guardadas);
        state.counters["yard rows"] = double(escritas);
        // The run's count holds its batch row as well.
        if (escritas + 1 != guardadas)
            state.SkipWithError(("the yardstick wrote " + std::to_string(escritas) + " rows, the run " + std::to_string(guardadas)).c_str());
        state.counters["yard lines/s"] = double(kLinhas) / tTrena;
        state.counters["ratio"] = tTrena / tRun;
    }
}

BENCHMARK(ImportaZufBench)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

}  // namespace
