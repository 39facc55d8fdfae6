// A service-order file of 100,000 orders (eight lines each, about 64 MB)
// imported into a new application database (with the unique keys the
// program adds when it opens one), then the same file chosen again: the
// second run finds every order of the file stored, skips every line of
// them, says so and stores nothing. Both are whole runs of the import
// without the window (its hold of the store, its connection, the look-up of
// the orders stored, the file read).
//
// The goal: the same file again in no more than 1.5 times its first
// import's time, judged on interleaved pairs (the first import of the file
// into a copy of the new database, the second import of the file into the
// copy the last first import filled), by the median of the pairs.
//
// BREVANTON_BENCH_ORDENS sets another number of orders (a quick check).
#include "AplicacaoBench.h"
#include "common/Encerramento.h"
#include "common/ArquivoDeOrdens.h"
#include "common/Pares.h"
#include "db/schema/Adaptacao.h"
#include "fb/Query.h"
#include "imports/os/ImportacaoOs.h"

#include <benchmark/benchmark.h>

#include <QFile>

#include <memory>
#include <stdexcept>
#include <string>

namespace {

int Ordens() {
    const int n = qEnvironmentVariableIntValue("BREVANTON_BENCH_ORDENS");
    return n > 0 ? n : 100000;
}

QByteArray Arquivo(int ordens) { return bench::ArquivoDeOrdens(ordens); }

// The new database (VAZIA.GDB, copied before each first import), the file,
// and the database the last first import filled (IMPORTADA.GDB).
struct Loja {
    AplicacaoBench apl;
    int ordens = Ordens();
    QString arquivo, vazia, nova, importada;
    Loja() {
        {
            fb::Query cmd(apl.db, &apl.db.DefaultTransaction());
            fb::Query qr(apl.db, &apl.db.DefaultTransaction());
            adaptacao::Alvo a{apl.db, apl.db.DefaultTransaction(), cmd, qr};
            const QStringList recusas = adaptacao::CriaChavesDasImportacoes(a);
            if (!recusas.isEmpty()) throw std::runtime_error(recusas.join(" / ").toStdString());
        }
        if (apl.db.DefaultTransaction().InTransaction()) apl.db.DefaultTransaction().Commit();
        vazia = apl.db.params().databaseName;
        apl.db.Close();
        const QDir dir(apl.dir.path());
        nova = dir.filePath(QStringLiteral("NOVA.GDB"));
        importada = dir.filePath(QStringLiteral("IMPORTADA.GDB"));
        arquivo = dir.filePath(QStringLiteral("ordens.OS"));
        QFile f(arquivo);
        if (!f.open(QIODevice::WriteOnly) || f.write(Arquivo(ordens)) <= 0)
            throw std::runtime_error("the file cannot be written");
    }
    fb::ConnectParams Parametros(const QString& banco) const {
        fb::ConnectParams p = apl.db.params();
        p.databaseName = banco;
        return p;
    }
};

Loja& loja() { return bench::Unico<Loja>(); }

ResumoImportacaoOs resumo;

void Importa(const QString& banco) {
    Loja& l = loja();
    ImportacaoOs imp(l.Parametros(banco), l.arquivo, ImportacaoOsTipo::Principal, {});
    imp.Executa();
    resumo = imp.Resumo;
}

void CopiaVazia(const QString& destino) {
    QFile::remove(destino);
    if (!QFile::copy(loja().vazia, destino)) throw std::runtime_error("the new database cannot be copied");
}

void ConfereGravada() {
    if (!resumo.Gravada())
        throw std::runtime_error("first import: " + resumo.Linhas().join(" / ").left(2000).toStdString());
}

const bool kPares = bench::RegistraPares({
    .meta = "DeNovo/" + std::to_string(Ordens()),
    .produto = {"DeNovo",
                [] {
                    Loja& l = loja();
                    if (QFile::exists(l.importada)) return;
                    CopiaVazia(l.importada);
                    Importa(l.importada);
                    ConfereGravada();
                },
                [] { Importa(loja().importada); },
                [] {
                    const Loja& l = loja();
                    if (!resumo.nadaAImportar || resumo.ordensPuladas.size() != l.ordens ||
                        resumo.linhasPuladas != 6 * l.ordens)
                        throw std::runtime_error("the same file again: " +
                                                 resumo.Linhas().join(" / ").left(2000).toStdString());
                }},
    .piso = {"PrimeiraImportacao", [] { CopiaVazia(loja().nova); }, [] { Importa(loja().nova); },
             [] {
                 ConfereGravada();
                 Loja& l = loja();
                 QFile::remove(l.importada);
                 if (!QFile::rename(l.nova, l.importada)) throw std::runtime_error("the database cannot be renamed");
             }},
    .objetivo = 1.5,
    // Sides of 10-40 s each on the wall.
    .pares = 5,
    .relogio = bench::Relogio::Parede,
});

}  // namespace
