// Miraduto's "Examina Tipos" over a folder tree of 2,000 generated nfeProc
// files of about 10 KB (ten folders of 200), on a control database made once
// (kept closed, as the survey opens its own connection), in interleaved
// pairs with a yardstick that shares no code with the product.
//
// The survey: as its page runs it (its own connection, each file read and
// parsed by the tool's reader, its first two top-level node names and its
// path bound onto the one prepared INSERT, the table's rows replaced in one
// transaction).
//
// The yardstick: a connection of its own through the engine's API, the
// table's rows deleted, the same files listed, read and parsed with pugixml,
// the first two top-level node names and the path (in the connection's code
// page) bound onto one INSERT prepared once, in one transaction.
//
// Goal: the survey at no less than half the yardstick's speed, its time
// within twice the yardstick's, by the median of the pairs.
#include "NotasMiraduto.h"
#include "fb/Database.h"
#include "tools/xmlcontrol/PesquisaTiposXmls.h"
#include "tools/xmlcontrol/TIbTabMiraduto.h"
#include "tools/xmlcontrol/Tdmdb.h"
#include "ui/ScriptedDialogs.h"
#include "common/ComandoCru.h"
#include "common/Encerramento.h"
#include "common/Pares.h"

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>
#include <stdexcept>
#include <string>

namespace {

using benchmiraduto::Gera;
using benchmiraduto::kPastas;
using benchmiraduto::kPorPasta;

// A program folder with its control database, as the program makes it.
struct Ambiente {
    Ambiente() {
        qputenv("BREVANTON_PASTA_APLICACAO", programa.path().toLocal8Bit());
        miraduto::IbTabMiraduto = &ibTab;
        db = std::make_unique<miraduto::Tdmdb>();
        miraduto::dmdb = db.get();
        db->AbreBancoDeDados();
    }
    ~Ambiente() {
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
};

// The tree and the control database the pairs share.
struct Campo {
    QTemporaryDir arvore;
    QStringList pastas;
    std::unique_ptr<Ambiente> ambiente;
    fb::ConnectParams params;
    Campo() {
        pastas = Gera(arvore.path());
        ambiente = std::make_unique<Ambiente>();
        params = ambiente->db->db.params();
        ambiente->db->FechaBancoDeDados();
    }
};

Campo& campo() {
    return bench::Unico<Campo>();
}

int gravadosPelaPesquisa = 0;
int gravadosPelaTrena = 0;

void Pesquisa() {
    Campo& c = campo();
    miraduto::PesquisaTiposXmls p(c.params, c.pastas, miraduto::PesquisaTiposXmls::Tipo::Todos);
    p.Executa();
    if (!p.Falha.isEmpty()) throw std::runtime_error(("a pesquisa falhou: " + p.Falha).toStdString());
    gravadosPelaPesquisa = p.Gravados;
}

std::string NomeDoNo(const pugi::xml_node& n) {
    return n.type() == pugi::node_declaration ? std::string("xml") : std::string(n.name());
}

void Trena() {
    Campo& c = campo();
    bench::ConexaoCrua con(c.params.databaseName.toStdString(), "SYSDBA", "masterkey");
    int64_t ordem = 0;
    {
        bench::ComandoCru(con.att(), con.tra(), "DELETE FROM A101_TIPOS_XMLS").Executa();
        bench::ComandoCru insere(con.att(), con.tra(),
                                 "INSERT INTO A101_TIPOS_XMLS (ORDEM, NODE0, NODE1, NOMEARQ) VALUES (?, ?, ?, ?)");
        for (const QString& pasta : c.pastas) {
            const QStringList nomes = QDir(pasta).entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name);
            for (const QString& nome : nomes) {
                const QString caminho = pasta + QLatin1Char('/') + nome;
                QFile f(caminho);
                if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error("arquivo ilegível");
                const QByteArray bytes = f.readAll();
                pugi::xml_document doc;
                doc.load_buffer(bytes.constData(), size_t(bytes.size()), pugi::parse_default | pugi::parse_declaration);
                const pugi::xml_node n0 = doc.first_child();
                const pugi::xml_node n1 = n0.next_sibling() ? n0.next_sibling() : n0;
                insere.Inteiro(0, ++ordem);
                insere.Texto(1, NomeDoNo(n0));
                insere.Texto(2, NomeDoNo(n1));
                insere.Texto(3, caminho.toLatin1().toStdString());
                insere.Executa();
            }
        }
    }
    con.Confirma();
    gravadosPelaTrena = int(ordem);
}

const bool kPares = bench::RegistraPares({
    .meta = "ExaminaTiposMiraduto",
    .produto = {"Pesquisa", [] { campo(); }, Pesquisa,
                [] {
                    if (gravadosPelaPesquisa != kPastas * kPorPasta)
                        throw std::runtime_error("a pesquisa não gravou todos os arquivos");
                }},
    .piso = {"Trena", [] { campo(); }, Trena,
             [] {
                 if (gravadosPelaTrena != kPastas * kPorPasta)
                     throw std::runtime_error("a trena não gravou todos os arquivos");
             }},
    .objetivo = 2,
    .pares = 7,
    .relogio = bench::Relogio::Parede,
});

}  // namespace
