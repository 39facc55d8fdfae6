// The import of the tax authority's entries spreadsheet, 20,000 lines, into
// a fresh control database of Miraduto, without the window, in interleaved
// pairs with a yardstick that shares no code with the product, each side on
// a fresh database of its own, made before its clock.
//
// The run: the file read a record at a time, its lines decoded and split, each line checked, looked up
// by its key, written under a savepoint of its own through the prepared
// INSERT, committed in chunks and at the end.
//
// The yardstick: the job's necessary work by hand in plain C++ and the
// engine's API, on the control database's attachment: the file's bytes
// checked for text beyond ASCII (none here, so no conversion), cut into
// lines and at each ";", every field checked and converted once into its
// column's type (the key's 44 digits, the numbers' digits, the texts not
// empty, the date dd/mm/yyyy, the amount with its thousands points and
// decimal comma in cents), each key looked up by one SELECT prepared once
// (through the key's index, as a register of many years' keys needs: reading
// every stored key first would only be cheaper on this empty table), the
// rows bound onto one INSERT prepared once, one transaction. It leaves out
// the run's savepoint a line: a statement that fails undoes its own work.
//
// Goal: the run at no less than half the yardstick's speed, its time within
// twice the yardstick's, by the median of the pairs.
#include "text/LeitorLinhas.h"
#include "tools/xmlcontrol/ImportaCsvSefaz.h"
#include "tools/xmlcontrol/TIbTabMiraduto.h"
#include "tools/xmlcontrol/Tdmarquivos.h"
#include "tools/xmlcontrol/Tdmdb.h"
#include "ui/ScriptedDialogs.h"
#include "common/ComandoCru.h"
#include "common/Encerramento.h"
#include "common/Pares.h"

#include <benchmark/benchmark.h>

#include <QDate>
#include <QDir>
#include <QTemporaryDir>

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

constexpr int kLinhas = 20000;
const QString kCnpj = QStringLiteral("11222333000181");

QString Chave(int i) { return QStringLiteral("29190311222333000181550010%1").arg(i, 18, 10, QLatin1Char('0')); }

QByteArray Planilha() {
    QByteArray a = "NUMERO;CNPJ;NOME;DATA;VALOR;CHAVE;UF;SITUACAO;TIPO\r\n";
    for (int i = 0; i < kLinhas; ++i)
        a += QByteArray::number(1000 + i) + ";12.345.678/0001-95;FORNECEDOR " + QByteArray::number(i % 300) + " LTDA;" +
             QDate(2019, 1 + i % 12, 1 + i % 28).toString(QStringLiteral("dd/MM/yyyy")).toLatin1() + ";" +
             QByteArray::number(1 + i % 999) + "." + QByteArray::number(100 + i % 900) + ",5" + QByteArray::number(i % 10) +
             ";" + Chave(i).toLatin1() + ";BA;Autorizada;Compra\r\n";
    return a;
}

// A control database made in a program folder of its own.
struct Controle {
    QTemporaryDir programa{QDir::tempPath() + "/brevanton-bench-mir-XXXXXX"};
    ui::ScriptedDialogs dialogos;
    ui::DialogsScope escopo{dialogos};
    std::unique_ptr<miraduto::TIbTabMiraduto> ibTab;
    std::unique_ptr<miraduto::Tdmdb> db;
    std::unique_ptr<miraduto::Tdmarquivos> m;
    Controle() {
        qputenv("BREVANTON_PASTA_APLICACAO", programa.path().toLocal8Bit());
        ibTab = std::make_unique<miraduto::TIbTabMiraduto>();
        miraduto::IbTabMiraduto = ibTab.get();
        db = std::make_unique<miraduto::Tdmdb>();
        miraduto::dmdb = db.get();
        db->AbreBancoDeDados();
        m = std::make_unique<miraduto::Tdmarquivos>(*db);
        miraduto::dmarquivos = m.get();
    }
    ~Controle() {
        m.reset();
        miraduto::dmarquivos = nullptr;
        db->FechaBancoDeDados();
        db.reset();
        miraduto::dmdb = nullptr;
        ibTab.reset();
        miraduto::IbTabMiraduto = nullptr;
    }
};

const QByteArray& arquivo() {
    static const QByteArray a = Planilha();
    return a;
}

std::unique_ptr<Controle>& controle() {
    static std::unique_ptr<Controle>* c = [] {
        auto* novo = new std::unique_ptr<Controle>();
        bench::AoEncerrar([novo] { novo->reset(); });
        return novo;
    }();
    return *c;
}

void NovoControle() {
    arquivo();
    controle().reset();
    controle() = std::make_unique<Controle>();
}

miraduto::ResultadoCsvSefaz resultado;
int gravadosPelaTrena = 0;

[[noreturn]] void Recusa(const char* motivo, std::string_view campo) {
    throw std::runtime_error(std::string(motivo) + ": " + std::string(campo));
}

std::string SoDigitos(std::string_view v) {
    std::string d;
    for (const char c : v)
        if (c >= '0' && c <= '9') d += c;
    return d;
}

int64_t Numero(std::string_view v) {
    const std::string d = SoDigitos(v);
    if (d.empty() || d.size() > 18) Recusa("número inválido", v);
    int64_t n = 0;
    for (const char c : d) n = n * 10 + (c - '0');
    return n;
}

int Dois(std::string_view v, size_t i) {
    if (v[i] < '0' || v[i] > '9' || v[i + 1] < '0' || v[i + 1] > '9') Recusa("data inválida", v);
    return (v[i] - '0') * 10 + (v[i + 1] - '0');
}

// "5.123,57": thousands points in groups of three, a decimal comma and at
// most two decimals; in hundredths.
int64_t Centavos(std::string_view v) {
    const size_t virgula = v.find(',');
    const std::string_view inteira = v.substr(0, virgula);
    const std::string_view fracao = virgula == std::string_view::npos ? std::string_view() : v.substr(virgula + 1);
    if (inteira.empty() || fracao.size() > 2) Recusa("valor inválido", v);
    int64_t c = 0;
    int desdeOPonto = -1;
    for (const char ch : inteira) {
        if (ch == '.') {
            if (desdeOPonto == 0 || (desdeOPonto > 0 && desdeOPonto != 3)) Recusa("valor inválido", v);
            desdeOPonto = 0;
            continue;
        }
        if (ch < '0' || ch > '9') Recusa("valor inválido", v);
        c = c * 10 + (ch - '0');
        if (desdeOPonto >= 0) ++desdeOPonto;
    }
    if (desdeOPonto >= 0 && desdeOPonto != 3) Recusa("valor inválido", v);
    for (size_t i = 0; i < 2; ++i) {
        const char ch = i < fracao.size() ? fracao[i] : '0';
        if (ch < '0' || ch > '9') Recusa("valor inválido", v);
        c = c * 10 + (ch - '0');
    }
    return c;
}

std::string_view SemBrancos(std::string_view v) {
    while (!v.empty() && v.front() == ' ') v.remove_prefix(1);
    while (!v.empty() && v.back() == ' ') v.remove_suffix(1);
    return v;
}

void Trena() {
    Controle& c = *controle();
    const QByteArray& bytes = arquivo();
    for (const char ch : bytes)
        if (static_cast<unsigned char>(ch) >= 0x80) throw std::runtime_error("texto além do ASCII");
    const int64_t cnpj = Numero(kCnpj.toStdString());
    bench::ComandoCru::Estado st;
    Firebird::ITransaction* tra = c.db->db.attachment()->startTransaction(&st, 0, nullptr);
    int n = 0;
    try {
        bench::ComandoCru existe(c.db->db.attachment(), tra, "SELECT 1 FROM A131_PLAN_SEFAZ_ENT WHERE CHAVE = ?");
        bench::ComandoCru insere(c.db->db.attachment(), tra,
                                 "INSERT INTO A131_PLAN_SEFAZ_ENT (CHAVE, CNPJ, NUMERO_NF, CNPJ_EMIT, NOME_EMIT, UF_EMIT, "
                                 "DATA_EMISSAO, VALOR, SITUACAO, TIPO_OPERACAO, ANO, MES, CONTROLE) "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, NULL)");
        if (insere.Escala(7) != -2) throw std::runtime_error("VALOR sem duas casas");
        std::vector<std::string_view> f;
        std::string_view resto(bytes.constData(), size_t(bytes.size()));
        bool cabecalho = true;
        while (!resto.empty()) {
            const size_t fim = resto.find_first_of("\r\n");
            const std::string_view l = resto.substr(0, fim);
            resto = fim == std::string_view::npos
                        ? std::string_view()
                        : resto.substr(fim + (resto.compare(fim, 2, "\r\n") == 0 ? 2 : 1));
            if (std::exchange(cabecalho, false)) continue;
            f.clear();
            for (size_t i = 0;;) {
                const size_t p = l.find(';', i);
                f.push_back(l.substr(i, p == std::string_view::npos ? std::string_view::npos : p - i));
                if (p == std::string_view::npos) break;
                i = p + 1;
            }
            if (f.size() < 9) Recusa("campos de menos", l);
            const std::string_view data = SemBrancos(f[3]);
            if (data.size() < 10 || data[2] != '/' || data[5] != '/' || (data.size() > 10 && data[10] != ' '))
                Recusa("data inválida", data);
            const int dia = Dois(data, 0), mes = Dois(data, 3), ano = Dois(data, 6) * 100 + Dois(data, 8);
            if (mes < 1 || mes > 12 || dia < 1 || dia > 31) Recusa("data inválida", data);
            const std::string chave = SoDigitos(f[5]);
            if (chave.size() != 44) Recusa("chave inválida", f[5]);
            for (const int t : {2, 6, 7, 8})
                if (SemBrancos(f[size_t(t)]).empty()) Recusa("campo vazio", l);
            existe.Texto(0, chave);
            if (existe.AchaLinha()) continue;
            insere.Texto(0, chave);
            insere.Inteiro(1, cnpj);
            insere.Inteiro(2, Numero(f[0]));
            insere.Inteiro(3, Numero(f[1]));
            insere.Texto(4, f[2]);
            insere.Texto(5, f[6]);
            insere.Data(6, ano, mes, dia);
            insere.Inteiro(7, Centavos(f[4]));
            insere.Texto(8, f[7]);
            insere.Texto(9, f[8]);
            insere.Inteiro(10, ano);
            insere.Inteiro(11, mes);
            insere.Executa();
            ++n;
        }
        tra->commit(&st);
    } catch (...) {
        bench::ComandoCru::Estado st2;
        try {
            tra->rollback(&st2);
        } catch (const Firebird::FbException&) {
        }
        throw;
    }
    gravadosPelaTrena = n;
}

const bool kPares = bench::RegistraPares({
    .meta = "ImportaPlanilhaSefazBench",
    .produto = {"ImportaCsvSefaz", NovoControle,
                [] {
                    // Read as the window reads the file: a record at a time.
                    text::LeitorRegistros leitor(miraduto::LeiauteCsvSefaz(miraduto::CsvSefaz::PlanilhaEntradas),
                                                 arquivo());
                    resultado = miraduto::ImportaCsvSefaz(*controle()->m, miraduto::CsvSefaz::PlanilhaEntradas, leitor, kCnpj);
                },
                [] {
                    if (resultado.importados != kLinhas)
                        throw std::runtime_error(
                            "the run stored " + std::to_string(resultado.importados) + " rows; " +
                            (resultado.recusadas.isEmpty() ? std::string() : resultado.recusadas.first().toStdString()));
                }},
    .piso = {"Trena", NovoControle, Trena,
             [] {
                 if (gravadosPelaTrena != kLinhas)
                     throw std::runtime_error("the yardstick stored " + std::to_string(gravadosPelaTrena) + " rows");
             }},
    .objetivo = 2,
    .pares = 7,
    .relogio = bench::Relogio::Parede,
});

}  // namespace
