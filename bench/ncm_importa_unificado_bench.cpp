// The NCM tool's "Importa SVC": a "CODIGO|DESCRICAO" file of 13,000 codes
// replacing the unified NCM table of a database the tool builds itself,
// paired run after run with a yardstick that shares no code with the
// product: the same lines split by hand in plain C++, each code converted
// once to its integer, the table emptied and the same rows bound onto one
// INSERT prepared through the engine's API on a connection of its own, one
// transaction, the generator set at its end. The two run in interleaved
// pairs. Goal: the import's time within twice the yardstick's (half its
// speed), on the median of the pairs.
#include "common/ComandoCru.h"
#include "text/Cp1252.h"
#include "tools/ncm/Dmoddb.h"
#include "ui/ScriptedDialogs.h"
#include "common/Pares.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

#include <charconv>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int kCodigos = 13000;

struct Base {
    QTemporaryDir dir{QDir::tempPath() + "/zelmonte-bench-XXXXXX"};
    ui::ScriptedDialogs dialogos;
    ui::DialogsScope escopo{dialogos};
    std::unique_ptr<zelmonte::Tdmdb> m;
    QByteArray arquivo;

    Base() {
        qputenv("BREVANTON_PASTA_APLICACAO", dir.path().toUtf8());
        m = std::make_unique<zelmonte::Tdmdb>();
        m->AbreBancoDeDados();
        QString texto = QStringLiteral("CODIGO|DESCRICAO\r\n");
        for (int i = 0; i < kCodigos; ++i)
            texto += QStringLiteral("%1|Descrição do código número %2 da tabela unificada\r\n")
                         .arg(1010000 + i * 7, 8, 10, QLatin1Char('0'))
                         .arg(i);
        arquivo = text::Cp1252::encode(texto);
    }
};

Base& base() {
    static Base b;
    return b;
}

// One run of the yardstick; gives the rows written.
int Trena(const std::string& banco, const QByteArray& arquivo) {
    bench::ConexaoCrua c(banco, "SYSDBA", "masterkey");
    int n = 0;
    {
        bench::ComandoCru apaga(c.att(), c.tra(), "DELETE FROM A999_CAD_NCM_UNIF");
        apaga.Executa();
        bench::ComandoCru insere(c.att(), c.tra(),
                                 "INSERT INTO A999_CAD_NCM_UNIF (CODIGO, COD_NCM, DESCRICAO) VALUES (?, ?, ?)");
        std::string_view resto(arquivo.constData(), size_t(arquivo.size()));
        bool cabecalho = true;
        while (!resto.empty()) {
            const size_t fim = resto.find('\n');
            std::string_view l = resto.substr(0, fim);
            resto = fim == std::string_view::npos ? std::string_view() : resto.substr(fim + 1);
            if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
            if (l.empty()) continue;
            if (cabecalho) {
                cabecalho = false;
                continue;
            }
            const size_t barra = l.find('|');
            if (barra == std::string_view::npos) throw std::runtime_error("linha sem '|'");
            int64_t codigo = 0;
            const auto r = std::from_chars(l.data(), l.data() + barra, codigo);
            if (r.ec != std::errc() || r.ptr != l.data() + barra) throw std::runtime_error("código inválido");
            insere.Inteiro(0, ++n);
            insere.Inteiro(1, codigo);
            insere.Texto(2, l.substr(barra + 1));
            insere.Executa();
        }
        bench::ComandoCru gen(c.att(), c.tra(), "SET GENERATOR GEN_A999_CAD_NCM_UNIF TO " + std::to_string(n));
        gen.Executa();
    }
    c.Confirma();
    return n;
}

// Each side replaces the table's rows itself.
const bool kPares = bench::RegistraPares({
    .meta = "ImportaETrena",
    .produto = {"Importa", nullptr,
                [] {
                    if (base().m->ImportaNcmUnificado(base().arquivo, QStringLiteral("bench")) != kCodigos)
                        throw std::runtime_error("the import did not take every code");
                },
                nullptr},
    .piso = {"Trena", nullptr,
             [] {
                 if (Trena(base().m->db.params().databaseName.toStdString(), base().arquivo) != kCodigos)
                     throw std::runtime_error("the yardstick did not write every code");
             },
             nullptr},
    .objetivo = 2,
    .relogio = bench::Relogio::Parede,
});

}  // namespace
