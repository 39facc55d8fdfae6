// The DAE register's all-fields import of a 10,000-line file through the
// window (read, check every line, the duplicate check against the stored
// DAEs, one prepared insert in one unit, the list shown again), against a
// yardstick in interleaved pairs that shares no code with the product, on the
// same audit database (built by the audit schema builder): the file read and
// cut at its ";" by hand in plain C++, every field checked and converted once
// into its column's type, the stored DAEs read for the duplicate check, and
// the rows bound onto one INSERT (keys from the generator, as the import
// draws them) prepared through the engine's API on a connection of its own,
// one transaction, then the window's list read again to its first row (the
// engine sorts every DAE of the establishment before it gives one), on a
// connection of its own. It leaves out the window's log. Without the list
// the yardstick leaves out work the window cannot skip (a fifth of its
// time). Goal: the import at least half as fast, its time within twice the
// yardstick's.
#include "AuditoriaBench.h"
#include "db/application/PreencheTabelasApl.h"
#include "db/query/Tdmarquivos.h"
#include "fb/Query.h"
#include "records/TInfServico.h"
#include "registers/ImportaDaes.h"
#include "registers/TFrCadastros.h"
#include "ui/DBGrid.h"
#include "ui/ScriptedDialogs.h"
#include "common/Encerramento.h"
#include "common/ComandoCru.h"
#include "common/Pares.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <QElapsedTimer>

#include <charconv>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int kLinhas = 10000;

struct Base : BaseAuditoriaBench {
    QString arquivo;
    Base() {
        LigaModulo();
        servico.Estab.INSCRICAOESTADUAL = QStringLiteral("240000011");
        // Line i: document 100000 + i, a month of 2015, the amounts in cents.
        arquivo = QDir(dir.path()).filePath("daes.txt");
        QFile f(arquivo);
        f.open(QIODevice::WriteOnly);
        for (int i = 1; i <= kLinhas; ++i) {
            const QString mes = QStringLiteral("%1").arg(i % 12 + 1, 2, 10, QLatin1Char('0'));
            const QString valor = QStringLiteral("%1,%2").arg(i).arg(i % 100, 2, 10, QLatin1Char('0'));
            f.write(QStringLiteral("%1;240000011;I;3;2015/%2;%2/2015;10/%2/2015;2175;%3;%3;0,00;0,00;0,00;%3;DAE %1\r\n")
                        .arg(100000 + i)
                        .arg(mes, valor)
                        .toLatin1());
        }
    }
    void Limpa() {
        db.ExecuteImmediate("DELETE FROM AUD000_DAE");
        db.DefaultTransaction().CommitRetaining();
    }
    int Conta() {
        fb::Query q(db, &db.DefaultTransaction());
        q.setSql("SELECT COUNT(*) FROM AUD000_DAE");
        q.Open();
        return q.Fields(0).AsInteger();
    }
};

Base& base() {
    return bench::Unico<Base>();
}

int64_t Inteiro(std::string_view v) {
    int64_t x = 0;
    const auto r = std::from_chars(v.data(), v.data() + v.size(), x);
    if (v.empty() || r.ec != std::errc() || r.ptr != v.data() + v.size())
        throw std::runtime_error("não é inteiro: " + std::string(v));
    return x;
}

// "1234,56" in hundredths; a decimal comma and at most two decimals.
int64_t Centavos(std::string_view v) {
    const size_t virgula = v.find(',');
    const std::string_view inteira = v.substr(0, virgula);
    std::string_view fracao = virgula == std::string_view::npos ? std::string_view() : v.substr(virgula + 1);
    if (fracao.size() > 2 || v.find('.') != std::string_view::npos) throw std::runtime_error("valor inválido");
    int64_t c = Inteiro(inteira) * 100;
    if (!fracao.empty()) c += (inteira.front() == '-' ? -1 : 1) * Inteiro(fracao) * (fracao.size() == 1 ? 10 : 1);
    return c;
}

struct Dae {
    int64_t coddae, inscricao, agente, receita;
    std::string_view tipo, competencia, referencia, obs;
    int ano, mes, dia;
    int64_t principal, juros, acresc, multa, total;
};

// One run of the yardstick; gives the rows written. lista: the statement
// of the list the window shows.
int Trena(const std::string& banco, const QString& arquivo, const std::string& lista) {
    std::ifstream f(arquivo.toStdString(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    std::vector<Dae> daes;
    std::vector<std::string_view> c;
    std::string_view resto(bytes);
    while (!resto.empty()) {
        const size_t fim = resto.find('\n');
        std::string_view l = resto.substr(0, fim);
        resto = fim == std::string_view::npos ? std::string_view() : resto.substr(fim + 1);
        if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
        if (l.find_first_not_of(" \t") == std::string_view::npos) continue;
        c.clear();
        for (size_t i = 0;;) {
            const size_t p = l.find(';', i);
            std::string_view campo = l.substr(i, p == std::string_view::npos ? std::string_view::npos : p - i);
            if (campo.size() >= 2 && campo.front() == '"' && campo.back() == '"') campo = campo.substr(1, campo.size() - 2);
            if (p == std::string_view::npos) {
                if (!campo.empty()) c.push_back(campo);
                break;
            }
            c.push_back(campo);
            i = p + 1;
        }
        if (c.size() < 15) throw std::runtime_error("linha com menos de 15 campos");
        const std::string_view comp = c[4], data = c[6];
        if (comp.size() != 7 || comp[4] != '/') throw std::runtime_error("competência inválida");
        if (data.size() != 10 || data[2] != '/' || data[5] != '/') throw std::runtime_error("data inválida");
        Dae d{Inteiro(c[0]), Inteiro(c[1]), Inteiro(c[3]), Inteiro(c[7]), c[2].substr(0, 1), comp, c[5], c[14],
              int(Inteiro(data.substr(6, 4))), int(Inteiro(data.substr(3, 2))), int(Inteiro(data.substr(0, 2))),
              Centavos(c[8]), Centavos(c[10]), Centavos(c[11]), Centavos(c[12]), Centavos(c[13])};
        if (Centavos(c[9]) != d.total) throw std::runtime_error("os dois totais diferem");
        daes.push_back(d);
    }
    int n = 0;
    {
        // The stored DAEs for the duplicate check, on the module's road: a
        // connection of its own.
        bench::ConexaoCrua leitura(banco, "SYSDBA", "masterkey");
        {
            bench::ComandoCru gravados(leitura.att(), leitura.tra(),
                                       "SELECT INSCRICAO, COMPETENCIA, DATA, CODRECEITA, TOTAL FROM AUD000_DAE");
            if (gravados.ContaLinhas() != 0) throw std::runtime_error("a tabela não estava vazia");
        }
        leitura.Confirma();
    }
    bench::ConexaoCrua con(banco, "SYSDBA", "masterkey");
    {
        bench::ComandoCru insere(con.att(), con.tra(),
                                 "INSERT INTO AUD000_DAE ( CODIGO, CODDAE, INSCRICAO, TIPO_DAE, COD_AGENTE_ARREC, "
                                 "COMPETENCIA, REFERENCIA, DATA, CODRECEITA, VALOR_PRINC, JUROS, ACRESC, MULTA, TOTAL, "
                                 "OBS ) VALUES ( GEN_ID( GEN_AUD000_DAE, 1 ), ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ? )");
        for (const Dae& d : daes) {
            insere.Inteiro(0, d.coddae);
            insere.Inteiro(1, d.inscricao);
            insere.Texto(2, d.tipo);
            insere.Inteiro(3, d.agente);
            insere.Texto(4, d.competencia);
            insere.Texto(5, d.referencia);
            insere.Data(6, d.ano, d.mes, d.dia);
            insere.Inteiro(7, d.receita);
            const int64_t valores[] = {d.principal, d.juros, d.acresc, d.multa, d.total};
            for (unsigned k = 0; k < 5; ++k) {
                if (insere.Escala(8 + k) != -2) throw std::runtime_error("coluna de valor sem duas casas");
                insere.Inteiro(8 + k, valores[k]);
            }
            insere.Texto(13, d.obs);
            insere.Executa();
            ++n;
        }
    }
    con.Confirma();
    // The list shown again: its first row, which the engine gives once it
    // has sorted every DAE of the establishment.
    bench::ConexaoCrua mostra(banco, "SYSDBA", "masterkey");
    {
        bench::ComandoCru q(mostra.att(), mostra.tra(), lista);
        q.Abre();
        if (!q.Proxima()) throw std::runtime_error("a lista está vazia");
    }
    mostra.Confirma();
    return n;
}

// The window's import against the yardstick in interleaved pairs, each into
// the emptied table. Goal: the window's import keeps at least half the
// yardstick's pace, its time within twice the yardstick's.
TFrCadastros& Janela() {
    static TFrCadastros* janela = [] {
        TFrCadastros& j = bench::Unico<TFrCadastros>();
        bench::AoEncerrar([&j] { j.PaginaDaes->Libera(); });
        return &j;
    }();
    return *janela;
}

// The statement of the window's DAE list, as the window builds it (the text
// only, taken outside the clock: the yardstick runs it through the engine's
// API alone).
const std::string& TextoDaLista() {
    static const std::string texto = [] {
        TFrCadastros& j = Janela();
        j.AbreCadDaes(QString());
        const fb::Query* q = j.PaginaDaes->Grade->DataSet();
        if (!q) throw std::runtime_error("the DAE page shows no list");
        std::string t = q->SQL().join(QLatin1Char('\n')).toStdString();
        j.PaginaDaes->Libera();
        return t;
    }();
    return texto;
}

const bool kPares = bench::RegistraPares({
    .meta = "ImportaPelaJanelaETrena",
    .produto = {"ImportaPelaJanela",
                [] {
                    base().Limpa();
                    base().dialogos.clear();
                    Janela();
                },
                [] { Janela().ImportaArquivoDaes(base().arquivo, false); },
                [] {
                    if (base().Conta() != kLinhas) throw std::runtime_error("not every line was written");
                }},
    .piso = {"Trena",
             [] {
                 TextoDaLista();
                 base().Limpa();
             },
             [] {
                 if (Trena(base().db.params().databaseName.toStdString(), base().arquivo, TextoDaLista()) != kLinhas)
                     throw std::runtime_error("the yardstick stopped short");
             },
             [] {
                 if (base().Conta() != kLinhas) throw std::runtime_error("the yardstick did not write every line");
             }},
    .objetivo = 2,
    .pares = 7,
    .relogio = bench::Relogio::Parede,
});

}  // namespace
