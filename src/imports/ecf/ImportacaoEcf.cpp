/*
 * Puts ECF dump files into the store. LeArquivoEcf decides what each line means and calls a
 * SinkEcf for keys, searches, inserts and deletions; the sink here turns those calls into SQL on
 * one connection and one transaction. ImportaArquivoEcf builds a sink for one file, lets the
 * reader drive it and then commits or rolls back by the situation the reader left in the result.
 * Executa does this for a list of files under the store's ECF reservation, which must be held
 * before the connection opens and is released after it closes. JaImportado uses the same sink for
 * searching only.
 */
#include "imports/ecf/ImportacaoEcf.h"

#include "common/EsperaGravacao.h"
#include "common/ReservaImportacao.h"
#include "common/TFrAguarde.h"
#include "imports/ecf/EcfTabelas.h"

#include "fb/BoundCommand.h"
#include "text/Cp1252.h"
#include "text/LeitorLinhas.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <stdexcept>

#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace ecf {

namespace {

// The store's rows through statements prepared once per table; keys from
// each table's generator in blocks; the searches of earlier files prepared
// once.
class SinkBancoEcf : public SinkEcf {
public:
    // Both are kept as references and every prepared command is built on them, so the sink must go
    // before either of them does.
    SinkBancoEcf(fb::Database& db, fb::Transaction& tr) : db_(db), tr_(tr) {}

    // Hands out the table's next key, going to the database only when the current block is used
    // up. A generator is not rolled back with the transaction, so the keys of an undone file or
    // the rest of a block are left as gaps, and two connections never draw the same block.
    qint64 Chave(const QString& tabela) override {
        Bloco& b = blocos_[tabela];
        if (b.proxima > b.ultima) {
            if (!b.gerador)
                b.gerador = std::make_unique<fb::BoundCommand>(
                    db_, tr_, QStringLiteral("SELECT GEN_ID(GEN_%1, %2) FROM RDB$DATABASE").arg(tabela).arg(TamanhoBloco));
            b.ultima = b.gerador->FirstRow({}).at(0).toInt64();
            // GEN_ID returns the value after the step, which is the block's last key: a generator
            // at 200 returns 300, and the keys handed out are 201 to 300.
            b.proxima = b.ultima - TamanhoBloco + 1;
        }
        return b.proxima++;
    }

    // The command text counts only on the first call for a table; later calls run the statement
    // already prepared. A table must therefore come with the same text each time, as the reader
    // does by building one insert per table. What Execute throws goes up to the reader.
    void Grava(const QString& tabela, const QString& comando, const std::vector<fb::Value>& valores) override {
        auto& c = comandos_[tabela];
        if (!c) c = std::make_unique<fb::BoundCommand>(db_, tr_, comando);
        c->Execute(valores);
    }

    // Looks for a parent or document by fabrication number and counter among the rows of other
    // imports; codigoImportacao is the import under way, whose own rows are left out. The
    // fabrication number goes through the code page first because the stored one did, and a raw
    // one could miss its row.
    Anterior Busca(Procura qual, const QString& numFab, const fb::Value& numero, qint64 codigoImportacao) override {
        auto& c = buscas_[int(qual)];
        if (!c) c = std::make_unique<fb::BoundCommand>(db_, tr_, TextoBusca(qual));
        // Sought as the rows hold it.
        const QString guardado = text::Cp1252::decode(text::Cp1252::encode(numFab));
        const std::vector<fb::Value> linha =
            c->FirstRow({fb::Value(guardado), numero, fb::Value(int64_t(codigoImportacao))});
        Anterior a;
        // No row leaves codigo unset, which is what the callers test.
        if (linha.empty()) return a;
        a.codigo = linha.at(0).toInt64();
        a.arquivo = linha.at(1).toString();
        a.documento = linha.at(2).toString();
        a.importacao = linha.at(3).toInt64();
        return a;
    }

    // Counts the rows of other imports equal to this one in every column, and names the newest of
    // them. The reader compares iguais with the times it has met the line: with 2 stored before,
    // the first two occurrences are skipped and the third is stored. A codigoImportacao of 0, as
    // TodasGravadas passes, leaves no import out, since keys start above 0.
    Anterior Igual(const TabelaEcf& t, const std::vector<fb::Value>& valores, qint64 codigoImportacao) override {
        auto& c = iguais_[t.tipo];
        if (!c)
            c = std::make_unique<fb::BoundCommand>(
                db_, tr_,
                QStringLiteral("SELECT N.QUANTOS, A.CODIGO, I.ARQUIVO, A.CODIGOIMP FROM "
                               "(SELECT COUNT(*) AS QUANTOS, MAX(A.CODIGO) AS ULTIMO FROM %1 A "
                               "WHERE A.CODIGOIMP <> ? AND %2) N "
                               "LEFT JOIN %1 A ON A.CODIGO = N.ULTIMO "
                               "LEFT JOIN A100_CADIMPORTA I ON I.CODIGO = A.CODIGOIMP")
                    .arg(QLatin1String(t.tabela), Condicao(t, QStringLiteral("A"))));
        // Parameters bind by position: the import comes first because its test precedes the column
        // tests in the text. The key, batch and link that ValoresLinha puts in front are skipped,
        // as they differ between equal lines.
        std::vector<fb::Value> v{fb::Value(int64_t(codigoImportacao))};
        v.insert(v.end(), valores.begin() + Fixas(t), valores.end());
        const std::vector<fb::Value> linha = c->FirstRow(v);
        Anterior a;
        // COUNT always yields a row, so "none" shows as a null CODIGO: MAX over no rows is NULL
        // and the left join then finds nothing.
        if (linha.empty() || linha.at(1).isNull()) return a;
        a.iguais = int(linha.at(0).toInt64());
        a.codigo = linha.at(1).toInt64();
        a.arquivo = linha.at(2).toString();
        a.importacao = linha.at(3).toInt64();
        return a;
    }

    // Finds the newest import holding the record of t2, provided the record of t1 is stored by any
    // import, not necessarily the same one. The text depends on a pair of tables, so it is
    // prepared for each call instead of being kept.
    Anterior ComAmbos(const TabelaEcf& t1, const std::vector<fb::Value>& v1, const TabelaEcf& t2,
                      const std::vector<fb::Value>& v2) override {
        fb::BoundCommand c(db_, tr_,
                           QStringLiteral("SELECT FIRST 1 B.CODIGOIMP, I.ARQUIVO FROM %1 B "
                                          "LEFT JOIN A100_CADIMPORTA I ON I.CODIGO = B.CODIGOIMP WHERE %2 AND EXISTS "
                                          "(SELECT 1 FROM %3 A WHERE %4) ORDER BY B.CODIGOIMP DESC")
                               .arg(QLatin1String(t2.tabela), Condicao(t2, QStringLiteral("B")),
                                    QLatin1String(t1.tabela), Condicao(t1, QStringLiteral("A"))));
        // The values of t2 go first because its condition stands before the EXISTS in the text.
        std::vector<fb::Value> v(v2.begin() + Fixas(t2), v2.end());
        v.insert(v.end(), v1.begin() + Fixas(t1), v1.end());
        const std::vector<fb::Value> linha = c.FirstRow(v);
        Anterior a;
        if (linha.empty()) return a;
        // Here codigo is the import's key, not a row's: the reader passes it on to
        // ApagaImportacao.
        a.codigo = a.importacao = linha.at(0).toInt64();
        a.arquivo = linha.at(1).toString();
        return a;
    }

    // Deletes all rows of one earlier import, its A100_CADIMPORTA row last. Nothing is committed
    // here, so the deletion is undone with the file if the replacement fails or is refused.
    void ApagaImportacao(qint64 codigoImportacao) override {
        // The details that named no row before any deletion are not this
        // replacement's doing.
        if (!orfasAntes_) {
            // Taken once, before the first deletion. The reader may delete several imports in a
            // row, and a snapshot taken later would count details orphaned by the first deletion
            // as old ones. An engaged but empty set means there were none, and still prevents a
            // second scan.
            orfasAntes_.emplace();
            CadaOrfa([this](const QString& chave, const QString&) { orfasAntes_->insert(chave); });
        }
        const std::vector<fb::Value> chave{fb::Value(int64_t(codigoImportacao))};
        for (const TabelaEcf& t : TabelasImportacao())
            fb::BoundCommand(db_, tr_, QStringLiteral("DELETE FROM %1 WHERE CODIGOIMP = ?").arg(QLatin1String(t.tabela)))
                .Execute(chave);
        fb::BoundCommand(db_, tr_, QStringLiteral("DELETE FROM A100_CADIMPORTA WHERE CODIGO = ?")).Execute(chave);
    }

    // Repairs the details of other imports whose parent went with a deleted import, after the
    // file's own rows are stored. A coupon stored as 501 and stored again as 930 has a later
    // import's details moved from 501 to 930. The result is the number of links moved; semPai gets
    // the files whose details found no new parent, and the reader refuses the replacement if there
    // are any.
    int ReligaDetalhes(QStringList& semPai) override {
        int religados = 0;
        for (const TabelaEcf& t : TabelasImportacao()) {
            if (t.pai == Pai::Nenhum) continue;
            const bool cupom = t.pai == Pai::Cupom;
            // Parent and detail name the counter column alike, so one name serves both sides: COO
            // for coupons, CRZ for reductions.
            const QString mesmo = QStringLiteral("FROM %1 P WHERE P.NUMFAB = D.NUMFAB AND P.%2 = D.%2")
                                      .arg(cupom ? QLatin1String("A114_REGE14") : QLatin1String("A112_REGE12"),
                                           cupom ? QLatin1String("COO") : QLatin1String("CRZ"));
            const QString achada = Perdida(t) + QStringLiteral(" AND EXISTS (SELECT 1 ") + mesmo + u')';
            // Counted before the update with the same condition; once the links are repaired the
            // condition no longer matches them.
            religados += int(fb::BoundCommand(db_, tr_, QStringLiteral("SELECT COUNT(*) FROM %1 D WHERE %2")
                                                             .arg(QLatin1String(t.tabela), achada))
                                 .FirstRow({})
                                 .at(0)
                                 .toInt64());
            // MAX picks the newest parent when several rows share the ECF and counter.
            fb::BoundCommand(db_, tr_,
                             QStringLiteral("UPDATE %1 D SET D.%2 = (SELECT MAX(P.CODIGO) %3) WHERE %4")
                                 .arg(QLatin1String(t.tabela), QLatin1String(t.ligacao), mesmo, achada))
                .Execute({});
        }
        // Named: the imports of the details left without parent now that
        // had one before.
        QSet<QString> arquivos;
        // An import without a file name enters as an empty text, which still makes the list
        // non-empty and so still refuses the replacement.
        CadaOrfa([&](const QString& chave, const QString& arquivo) {
            if (!orfasAntes_ || !orfasAntes_->contains(chave)) arquivos.insert(arquivo);
        });
        semPai = QStringList(arquivos.cbegin(), arquivos.cend());
        semPai.sort();
        return religados;
    }

private:
    // The detail's link names no row of its parent table.
    static QString Perdida(const TabelaEcf& t) {
        // A link of 0 is a detail stored without a parent from the start, not a lost one. The
        // statement using this text must call the detail table D.
        return QStringLiteral("D.%1 <> 0 AND NOT EXISTS (SELECT 1 FROM %2 P WHERE P.CODIGO = D.%1)")
            .arg(QLatin1String(t.ligacao),
                 t.pai == Pai::Cupom ? QLatin1String("A114_REGE14") : QLatin1String("A112_REGE12"));
    }
    // Each detail whose link names no row: its table and key, and the file
    // of its import.
    void CadaOrfa(const std::function<void(const QString&, const QString&)>& f) {
        for (const TabelaEcf& t : TabelasImportacao()) {
            if (t.pai == Pai::Nenhum) continue;
            const QString tabela = QLatin1String(t.tabela);
            fb::BoundCommand(db_, tr_,
                             QStringLiteral("SELECT D.CODIGO, COALESCE(I.ARQUIVO, '') FROM %1 D "
                                            "LEFT JOIN A100_CADIMPORTA I ON I.CODIGO = D.CODIGOIMP WHERE %2")
                                 .arg(tabela, Perdida(t)))
                .EachRow({}, [&](const std::vector<fb::Value>& linha) {
                    // The table is part of the key because each table has its own generator, so
                    // the same CODIGO can occur in several: "A115_REGE15/77" is not
                    // "A121_REGE21/77".
                    f(tabela + u'/' + QString::number(linha.at(0).toInt64()), linha.at(1).toString());
                });
        }
    }

    // The values ValoresLinha puts before the columns: key, batch, link.
    static qsizetype Fixas(const TabelaEcf& t) { return t.ligacao ? 3 : 2; }
    // Every column of the table equal to its parameter, NULL to NULL.
    static QString Condicao(const TabelaEcf& t, const QString& apelido) {
        QStringList c;
        // The markers follow t.colunas, the order in which ValoresLinha fills the values. A plain
        // "=" would never match a blank field, which is stored as NULL. Times are cast as in
        // ComandoInsercao.
        for (const ColunaEcf& k : t.colunas)
            c << apelido + u'.' + QString::fromLatin1(k.coluna).toUpper() + QStringLiteral(" IS NOT DISTINCT FROM ") +
                     (k.valor == Valor::Hora ? QStringLiteral("CAST(? AS VARCHAR(8))") : QStringLiteral("?"));
        return c.join(QStringLiteral(" AND "));
    }

    // Busca reads the four columns by position, so searches without a coupon number select a typed
    // NULL in its place. The markers are the fabrication number, the counter and the import to
    // leave out, in that order.
    static QString TextoBusca(Procura qual) {
        const char* tabela = "A112_REGE12";
        const char* contador = "CRZ";
        switch (qual) {
        case Procura::ReducaoZ: break;
        case Procura::CupomCoo: tabela = "A114_REGE14", contador = "COO"; break;
        case Procura::CupomDocto: tabela = "A114_REGE14", contador = "NUMDOCTO"; break;
        case Procura::Documento: tabela = "A116_REGE16", contador = "COO"; break;
        case Procura::NaoFiscal: tabela = "A119_REGE19", contador = "COO"; break;
        }
        const bool cupom = qual == Procura::CupomCoo || qual == Procura::CupomDocto;
        // The newest row of another import.
        return QStringLiteral("SELECT FIRST 1 A.CODIGO, I.ARQUIVO, %3, A.CODIGOIMP FROM %1 A "
                              "LEFT JOIN A100_CADIMPORTA I ON I.CODIGO = A.CODIGOIMP "
                              "WHERE A.NUMFAB = ? AND A.%2 = ? AND A.CODIGOIMP <> ? ORDER BY A.CODIGO DESC")
            .arg(QLatin1String(tabela), QLatin1String(contador),
                 cupom ? QStringLiteral("A.NUMDOCTO") : QStringLiteral("CAST(NULL AS VARCHAR(1))"));
    }

    static constexpr int TamanhoBloco = 100;
    struct Bloco {
        std::unique_ptr<fb::BoundCommand> gerador;
        // Starting past ultima marks the block as used up, so the first Chave of a table draws
        // one.
        qint64 proxima = 1;
        qint64 ultima = 0;
    };
    fb::Database& db_;
    fb::Transaction& tr_;
    std::map<QString, Bloco> blocos_;
    std::map<QString, std::unique_ptr<fb::BoundCommand>> comandos_;
    // Keyed by the kind of search; the import is a parameter, so one statement serves every line.
    std::map<int, std::unique_ptr<fb::BoundCommand>> buscas_;
    std::map<int, std::unique_ptr<fb::BoundCommand>> iguais_;
    // The details naming no row before the first deletion.
    std::optional<QSet<QString>> orfasAntes_;
};

// An fb::Error carries its own message; the text of other exceptions is read as UTF-8.
QString Texto(const std::exception& e) {
    if (const auto* x = dynamic_cast<const fb::Error*>(&e)) return x->message();
    return QString::fromUtf8(e.what());
}

}  // namespace

// Once the file is open there are three ways out: an imported file is committed and returned at
// once, a refused or interrupted one falls through to the rollback, and an exception becomes Erro
// and is rolled back too.
ResultadoEcf ImportaArquivoEcf(fb::Database& db, fb::Transaction& tr, const QString& arquivo,
                               const ParametrosEcf& p, bool retem) {
    ResultadoEcf r;
    r.arquivo = arquivo;
    const std::unique_ptr<QFileDevice> fAberto = text::AbreLeitura(arquivo);
    QFileDevice& f = *fAberto;
    if (!f.isOpen()) {
        r.situacao = SituacaoEcf::Erro;
        r.motivo = QStringLiteral("arquivo \n[") + arquivo + QStringLiteral("]\n\n\no arquivo não pode ser aberto");
        return r;
    }
    // A copy, so that the reader sees the path given here whatever the caller left in p.arquivo.
    ParametrosEcf q = p;
    q.arquivo = arquivo;
    try {
        {
            // The inner block destroys the sink, with its prepared statements, before the commit;
            // an exception unwinds it before the rollback. It also gives each file a fresh orphan
            // snapshot and fresh key blocks.
            SinkBancoEcf sink(db, tr);
            LeArquivoEcf(f, q, sink, r);
        }
        // The commit stays inside the try, so a failing one is reported as Erro and not as an
        // imported file.
        if (r.situacao == SituacaoEcf::Importado) {
            if (retem)
                tr.CommitRetaining();
            else
                tr.Commit();
            return r;
        }
    } catch (const std::exception& e) {
        r.situacao = SituacaoEcf::Erro;
        r.motivo = Texto(e);
        // The reader updates r.linhas as it goes, so this is the last line read. It is 0 when the
        // failure came before any line, and the log then names no line.
        r.linhaFalha = r.linhas;
    }
    try {
        if (tr.InTransaction()) {
            if (retem)
                tr.RollbackRetaining();
            else
                tr.Rollback();
        }
    } catch (const std::exception& e) {
        // A failed rollback turns even a refusal into Erro; its text is appended, so the first
        // reason stays readable.
        r.situacao = SituacaoEcf::Erro;
        r.motivo += QStringLiteral("\n") + Texto(e);
    }
    return r;
}

// Each file falls into one group: imported, one of the three refusals, or not stored. "Em parte"
// and "substituindo" are subsets of the imported. With one file of 100 lines (90 stored, 8
// duplicated, 2 failed) and one interrupted after 40, it reports 140 lines read, 90 stored, 1
// imported in part and 1 not stored.
QStringList ResumoImportacoesEcf(const QList<ResultadoEcf>& resultados, bool interrompida) {
    int importados = 0, emParte = 0, comErro = 0, linhas = 0, gravadas = 0, duplicadas = 0, falhas = 0;
    // What each file stored with "?", file by file.
    QStringList trocas;
    int outro = 0, naoMemoria = 0, jaImportados = 0, substituidos = 0;
    for (const ResultadoEcf& r : resultados) {
        switch (r.situacao) {
        case SituacaoEcf::Importado:
            ++importados;
            // These counts cover the rows made from lines; the file's A100_CADIMPORTA row is not
            // among them.
            for (int n : r.linhasPorTabela) gravadas += n;
            for (int n : r.duplicadas) duplicadas += n;
            falhas += r.falhas;
            if (r.falhas) ++emParte;
            if (r.substituida) ++substituidos;
            trocas << r.trocas.AvisosDoArquivo(r.arquivo);
            break;
        case SituacaoEcf::Recusado:
            if (r.recusa == RecusaEcf::NaoEMemoria)
                ++naoMemoria;
            else if (r.recusa == RecusaEcf::JaImportado)
                ++jaImportados;
            else
                ++outro;
            break;
        case SituacaoEcf::Interrompido:
        case SituacaoEcf::Erro: ++comErro; break;
        }
        // Added for files that were not stored too, so lines read can exceed the stored,
        // duplicated and failed ones together.
        linhas += r.linhas;
    }
    QStringList l{QStringLiteral("RESUMO DA IMPORTAÇÃO"),
                  QStringLiteral("arquivos lidos: %1").arg(resultados.size()),
                  QStringLiteral("arquivos importados: %1").arg(importados),
                  QStringLiteral("arquivos importados em parte (linhas não gravadas por erro): %1").arg(emParte),
                  QStringLiteral("arquivos recusados (outro contribuinte): %1").arg(outro),
                  QStringLiteral("arquivos recusados (não são memória fiscal de ECF): %1").arg(naoMemoria),
                  QStringLiteral("arquivos recusados (já importados): %1").arg(jaImportados),
                  QStringLiteral("arquivos importados de novo, substituindo a importação anterior: %1").arg(substituidos),
                  QStringLiteral("arquivos não gravados (erro ou interrupção): %1").arg(comErro),
                  QStringLiteral("linhas lidas: %1").arg(linhas),
                  QStringLiteral("linhas gravadas: %1").arg(gravadas),
                  QStringLiteral("linhas já importadas, ignoradas: %1").arg(duplicadas),
                  QStringLiteral("linhas não gravadas por erro: %1").arg(falhas)};
    if (interrompida)
        l << QStringLiteral("importação interrompida: os arquivos anteriores ficaram gravados inteiros, "
                            "nada do arquivo em leitura foi gravado");
    l << trocas;
    return l;
}

}  // namespace ecf

// Only searches, and leaves tr as it is for the caller. Unlike ImportaArquivoEcf it catches
// nothing: a database error reaches the caller.
QString ImportacaoEcf::JaImportado(fb::Database& db, fb::Transaction& tr, const QString& arquivo) {
    const std::unique_ptr<QFileDevice> fAberto = text::AbreLeitura(arquivo);
    QFileDevice& f = *fAberto;
    if (!f.isOpen()) return {};
    ecf::SinkBancoEcf sink(db, tr);
    const ecf::Anterior a = ecf::ImportacaoDoMesmoArquivo(f, sink);
    if (!a.codigo) return {};
    // An earlier import without a file name is given by its batch, as "(lote 12)", because an
    // empty text would mean that there is none.
    return a.arquivo.isEmpty() ? QStringLiteral("(lote %1)").arg(a.codigo) : a.arquivo;
}

// Opens nothing; the options and callbacks can still be set until Executa is called.
ImportacaoEcf::ImportacaoEcf(const fb::ConnectParams& destino, const QStringList& arquivos, const QString& cnpj)
    : destino_(destino), arquivos_(arquivos), cnpj_(cnpj) {}

void ImportacaoEcf::Executa() {
    // One ECF import at a time on the store, whichever program runs it: the
    // already-imported test of each file then sees what the other committed.
    ReservaImportacao reserva(destino_, QStringLiteral("ECF"));
    reserva.SegundosEspera = SegundosEsperaReserva;
    fb::Database db(destino_);
    EsperaGravacao espera;
    try {
        // The text describes this run's work: the file's name for a single file, otherwise "3
        // arquivos, o primeiro a.txt". front() is not valid on an empty list, hence the test. A
        // refused reservation goes to the catch below, so no file is read.
        if (!reserva.Reserva(arquivos_.size() == 1
                                 ? QStringLiteral("arquivo ") + QFileInfo(arquivos_.front()).fileName()
                                 : QStringLiteral("%1 arquivos, o primeiro %2")
                                       .arg(arquivos_.size())
                                       .arg(arquivos_.isEmpty() ? QString() : QFileInfo(arquivos_.front()).fileName())))
            throw std::runtime_error(reserva.Motivo.toStdString());
        // What an interrupted run left is cleaned up first, said in the wait
        // window. Its "Cancela" and the run's own (Interrompe) both stop it,
        // and either stops the whole run.
        const auto naJanela = ContinuaNaJanelaAguarde();
        // A "no" from the window is latched into Interrompe, so the loop over files and the
        // reader, which look only at the flag, stop as well. The flag is tested first, so the
        // window is not asked again after a cancel.
        const auto continua = [this, naJanela] {
            if (!Interrompe.load() && naJanela && !naJanela()) Interrompe.store(true);
            return !Interrompe.load();
        };
        // What it says stays in the log too.
        QStringList ditoNaLimpeza;
        const bool limpou =
            reserva.LimpaInterrompida(ecfschema::NomesTabelas(), AvisoNaJanelaAguarde(ditoNaLimpeza), continua);
        // Logged before the test below, so that a cancelled cleanup keeps what it said.
        Log << ditoNaLimpeza;
        if (!limpou) throw std::runtime_error(ReservaImportacao::TextoLimpezaCancelada().toStdString());
        // Must come before Open, which connects with these parameters.
        db.params() = reserva.ParaGravar(db.params());
        db.Open();
        fb::Transaction tr(db);
        // A row that meets another program's open write waits for it a
        // second at a time; the run's cancel is heard there and stops it at
        // the next line.
        espera.Continua = continua;
        // espera is declared outside the try and tr inside it, so the object applied to the
        // transaction outlives it.
        espera.Aviso = AvisoNaJanelaAguarde();
        espera.Aplica(tr);
        for (int i = 0; i < arquivos_.size(); ++i) {
            // Catches a cancel that arrives between files; those already committed stay.
            if (Interrompe.load()) {
                Interrompida = true;
                break;
            }
            const int ordinal = i + 1;
            ecf::ParametrosEcf p;
            p.cnpj = cnpj_;
            p.interrompe = &Interrompe;
            // Set even without a Progresso, because LinhaAtual has to advance for whoever polls
            // it.
            p.progresso = [this, ordinal](int n) {
                LinhaAtual.store(n);
                if (Progresso) Progresso(ordinal, n);
            };
            // Wrapped only when there is a callback: the reader tests p.aoLerLinha, and a wrapper
            // around an empty function would pass that test and throw when called.
            if (AoLerLinha) p.aoLerLinha = [this, ordinal](int n) { AoLerLinha(ordinal, n); };
            p.substitui = Substitui.contains(arquivos_.at(i));
            tr.StartTransaction();
            Resultados << ecf::ImportaArquivoEcf(db, tr, arquivos_.at(i), p, false);
            Log << Resultados.back().Log() << QString();
            // A refused file does not end the run; an interrupted one does, and its result is
            // already in the list.
            if (Resultados.back().situacao == ecf::SituacaoEcf::Interrompido) {
                Interrompida = true;
                break;
            }
        }
    } catch (const std::exception& e) {
        // The messages thrown above were made with toStdString, which gives UTF-8, so they are
        // read back the same way.
        Falha = QString::fromUtf8(e.what());
        Log << Falha;
    }
    try {
        // tr has already gone out of scope with the try block. A failure to close is swallowed, as
        // the run must not raise.
        if (db.Connected()) db.Close();
    } catch (...) {
    }
    // Released after the connection is closed, on the failure path too, so that the next import
    // starts when this one is done with the store.
    reserva.Solta();
    // Added after a failure as well, with the results gathered up to it.
    Log << ecf::ResumoImportacoesEcf(Resultados, Interrompida);
}
