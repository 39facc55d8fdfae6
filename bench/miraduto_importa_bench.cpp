// Miraduto's import of a folder tree of 2,000 generated nfeProc files of
// about 10 KB (ten folders of 200), in interleaved pairs with a yardstick
// that shares no code with the product; each side on a new control database
// and a new tree, made before its clock.
//
// The import: the folder import as its page runs it (its own connection,
// each file read, parsed and looked up, its row bound onto the one prepared
// INSERT, a commit every batch and at the end, each stored file renamed
// "imp_" + name).
//
// The yardstick: the job's necessary work through the engine's API alone: a
// connection of its own, the same files listed, read and parsed with
// pugixml, each one's access key (its Id checked: "NFe" and 44 digits)
// looked up by one SELECT prepared once (through the key's index, as a
// register of many years' notes needs: reading every stored key first would
// only be cheaper on this empty table), issuer and recipient CNPJ and date
// of issue taken, its text stored with "\r\n" line ends as the register
// keeps it, the row bound onto one INSERT prepared once (the text written as
// a blob), one transaction, then each stored file renamed as the import
// does.
//
// Goal: the import at no less than half the yardstick's speed, its time
// within twice the yardstick's, by the median of the pairs.
#include "NotasMiraduto.h"
#include "fb/Query.h"
#include "tools/xmlcontrol/Rotinasimportaxml.h"
#include "tools/xmlcontrol/TIbTabMiraduto.h"
#include "tools/xmlcontrol/Tdmarquivos.h"
#include "tools/xmlcontrol/Tdmdb.h"
#include "tools/xmlcontrol/Tdmmiraduto.h"
#include "ui/ScriptedDialogs.h"
#include "common/ComandoCru.h"
#include "common/Encerramento.h"
#include "common/Pares.h"

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

using benchmiraduto::Gera;
using benchmiraduto::kPastas;
using benchmiraduto::kPorPasta;

// A program folder with its control database, the query module and the
// reader, as the program makes them.
struct Ambiente {
    Ambiente() {
        qputenv("BREVANTON_PASTA_APLICACAO", programa.path().toLocal8Bit());
        miraduto::IbTabMiraduto = &ibTab;
        db = std::make_unique<miraduto::Tdmdb>();
        miraduto::dmdb = db.get();
        db->AbreBancoDeDados();
        m = std::make_unique<miraduto::Tdmarquivos>(*db);
        miraduto::dmarquivos = m.get();
        miraduto::dmmiraduto = &leitor;
    }
    ~Ambiente() {
        miraduto::dmmiraduto = nullptr;
        m.reset();
        miraduto::dmarquivos = nullptr;
        db->FechaBancoDeDados();
        db.reset();
        miraduto::dmdb = nullptr;
        miraduto::IbTabMiraduto = nullptr;
        qunsetenv("BREVANTON_PASTA_APLICACAO");
    }
    // Every message answered by script (creating the database tells so).
    ui::ScriptedDialogs dialogos;
    ui::DialogsScope escopo{dialogos};
    QTemporaryDir programa;
    miraduto::TIbTabMiraduto ibTab;
    std::unique_ptr<miraduto::Tdmdb> db;
    std::unique_ptr<miraduto::Tdmarquivos> m;
    miraduto::Tdmmiraduto leitor;
};

// One side's ground: a new control database and a new tree of files.
struct Chao {
    QTemporaryDir arvore;
    QStringList pastas;
    std::unique_ptr<Ambiente> ambiente;
    std::unique_ptr<fb::Query> gravacao;  // the query the import is started with
    Chao() {
        pastas = Gera(arvore.path());
        ambiente = std::make_unique<Ambiente>();
    }
    ~Chao() {
        gravacao.reset();
        ambiente.reset();
    }
};

std::unique_ptr<Chao>& chao() {
    static std::unique_ptr<Chao>* c = [] {
        auto* novo = new std::unique_ptr<Chao>();
        bench::AoEncerrar([novo] { novo->reset(); });
        return novo;
    }();
    return *c;
}

void NovoChao() {
    chao().reset();
    chao() = std::make_unique<Chao>();
}

void Importacao() {
    Chao& c = *chao();
    c.ambiente->dialogos.clear();
    c.ambiente->dialogos.answerYes();
    c.gravacao = std::make_unique<fb::Query>(c.ambiente->db->db, &c.ambiente->db->tr);
    miraduto::ImportaXmlDaPasta::Inicializa(*c.gravacao);
    QStringList lidas, ma, ja;
    miraduto::ImportaXmlDaPasta::TotalArquivos = kPastas * kPorPasta;
    miraduto::ImportaXmlDaPasta::ImportaXml(c.pastas, lidas, ma, ja, nullptr);
}

// The files of the tree renamed "imp_" + name.
int Renomeados() {
    int n = 0;
    for (const QString& pasta : chao()->pastas)
        n += int(QDir(pasta).entryList({QStringLiteral("imp_*.xml")}, QDir::Files).size());
    return n;
}

int64_t Digitos(std::string_view v) {
    if (v.empty() || v.size() > 18) throw std::runtime_error("número inválido: " + std::string(v));
    int64_t n = 0;
    for (const char c : v) {
        if (c < '0' || c > '9') throw std::runtime_error("número inválido: " + std::string(v));
        n = n * 10 + (c - '0');
    }
    return n;
}

int gravadosPelaTrena = 0;

void Trena() {
    Chao& c = *chao();
    bench::ConexaoCrua con(c.ambiente->db->db.params().databaseName.toStdString(), "SYSDBA", "masterkey");
    QList<QPair<QString, QString>> renomear;
    {
        bench::ComandoCru existe(con.att(), con.tra(), "SELECT CHAVE FROM A3_TEXTOXML WHERE CHAVE = ?");
        bench::ComandoCru insere(con.att(), con.tra(),
                                 "INSERT INTO A3_TEXTOXML (CHAVE, CHAVE2, CNPJ_EMIT, CNPJ_DEST, DATA_EMISSAO, "
                                 "ANO_EMISSAO, MES_EMISSAO, TEXTO) VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
        std::string texto;
        for (const QString& pasta : c.pastas) {
            const QStringList nomes = QDir(pasta).entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name);
            for (const QString& nome : nomes) {
                const QString caminho = pasta + QLatin1Char('/') + nome;
                QFile f(caminho);
                if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error("arquivo ilegível");
                const QByteArray bytes = f.readAll();
                pugi::xml_document doc;
                if (!doc.load_buffer(bytes.constData(), size_t(bytes.size()))) throw std::runtime_error("XML inválido");
                const pugi::xml_node inf = doc.child("nfeProc").child("NFe").child("infNFe");
                const std::string_view id = inf.attribute("Id").value();
                if (id.size() != 47 || id.substr(0, 3) != "NFe" || id.find_first_not_of("0123456789", 3) != std::string_view::npos)
                    throw std::runtime_error("Id inválido");
                const std::string_view chave = id.substr(3);
                existe.Texto(0, chave);
                if (existe.AchaLinha()) continue;
                const std::string_view data = inf.child("ide").child_value("dhEmi");
                if (data.size() < 10 || data[4] != '-' || data[7] != '-') throw std::runtime_error("data inválida");
                const int ano = int(Digitos(data.substr(0, 4))), mes = int(Digitos(data.substr(5, 2)));
                // The text as the register keeps it: every line ended by "\r\n".
                texto.clear();
                std::string_view resto(bytes.constData(), size_t(bytes.size()));
                if (resto.size() >= 2 && resto.substr(resto.size() - 2) == "\r\n") resto.remove_suffix(2);
                else if (!resto.empty() && (resto.back() == '\n' || resto.back() == '\r')) resto.remove_suffix(1);
                while (!resto.empty()) {
                    const size_t fim = resto.find_first_of("\r\n");
                    texto.append(resto.substr(0, fim));
                    texto.append("\r\n");
                    if (fim == std::string_view::npos) break;
                    resto.remove_prefix(fim + (resto.compare(fim, 2, "\r\n") == 0 ? 2 : 1));
                }
                insere.Texto(0, chave);
                insere.Texto(1, id);
                insere.Inteiro(2, Digitos(inf.child("emit").child_value("CNPJ")));
                insere.Inteiro(3, Digitos(inf.child("dest").child_value("CNPJ")));
                insere.Data(4, ano, mes, int(Digitos(data.substr(8, 2))));
                insere.Inteiro(5, ano);
                insere.Inteiro(6, mes);
                insere.Blob(7, con.att(), texto);
                insere.Executa();
                renomear.append({caminho, pasta + QStringLiteral("/imp_") + nome});
            }
        }
    }
    con.Confirma();
    for (const auto& [antigo, novo] : renomear)
        if (!QFile::rename(antigo, novo)) throw std::runtime_error("arquivo não renomeado");
    gravadosPelaTrena = int(renomear.size());
}

const bool kPares = bench::RegistraPares({
    .meta = "ImportaPastasMiraduto",
    .produto = {"Importacao", NovoChao, Importacao,
                [] {
                    if (miraduto::ImportaXmlDaPasta::ArquivosProcessados != kPastas * kPorPasta ||
                        Renomeados() != kPastas * kPorPasta)
                        throw std::runtime_error("a importação não gravou todos os arquivos");
                }},
    .piso = {"Trena", NovoChao, Trena,
             [] {
                 if (gravadosPelaTrena != kPastas * kPorPasta || Renomeados() != kPastas * kPorPasta)
                     throw std::runtime_error("a trena não gravou todos os arquivos");
             }},
    .objetivo = 2,
    .pares = 7,
    .relogio = bench::Relogio::Parede,
});

}  // namespace
