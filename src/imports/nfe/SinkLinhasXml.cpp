/*
 * Delivers the rows of an NF-e import to a list in memory or to a Firebird store, and gives out
 * the codes those rows carry. The store side works with two transactions: rows, savepoints and
 * look-ups run in the caller's tr_, while lote_ stays open from ReservaLote to TerminaLote just to
 * keep the batch's row locked. That hold decides what may be cached: code blocks and the set of
 * cancelled keys live no longer than it does. Between MarcaNota and either ConfirmaNota or
 * DesfazNota the rows of one note pass through GravaLinha, which adjusts texts, picks a prepared
 * INSERT and runs it.
 */
#include "imports/nfe/SinkLinhasXml.h"

#include "common/Rotinasfirebird.h"
#include "common/QueryPool.h"
#include "common/TrocaCaracteres.h"
#include "fb/Catalog.h"
#include "fb/Error.h"
#include "text/Cp1252.h"
#include "imports/nfe/ContextoImportacaoXml.h"
#include "imports/nfe/TXmlBaseTxt2.h"
#include "imports/nfe/Tdmxmlfb2.h"
#include "db/xmlstore/VarDbImpXML2.h"

#include <algorithm>

QString MensagemDaFalhaXml(const std::exception& e) { return consulta::TextoDoErro(e); }

// The engine reports a plain unique index and a declared unique or primary key with different
// codes, so both are tested.
bool ValorRepetidoXml(const fb::Error& e) {
    return e.gdsCode() == fb::gds::duplicate_in_unique_index || e.gdsCode() == fb::gds::unique_key_violation;
}

QString SinkLinhasXml::IdNotaAtual() const { return contexto_ ? contexto_->IdInfNfeAtualXml : QString(); }

void SinkLinhasXml::Avisa(const QStringList& avisos) {
    if (contexto_) contexto_->Avisos << avisos;
}

// Without a context the place is just "linha" and no log is there to filter repeats, so every
// warning goes to avisos.
void SinkLinhasXml::AvisaTroca(const QString& tabela, const QString& coluna, const QString& caracteres,
                               QStringList& avisos) {
    Rotinasgerais::TrocasCaracteres trocas;
    trocas.Troca(caracteres, contexto_ ? contexto_->LugarDasTrocas() : QStringLiteral("linha"),
                 tabela + QLatin1Char('.') + coluna);
    for (const QString& l : trocas.Avisos())
        if (!contexto_ || contexto_->TrocaNova(l)) avisos << l;
}

// ===================================================================== memory

fb::Value SinkMemoriaXml::Linha::Valor(const QString& coluna) const {
    for (qsizetype i = 0; i < colunas.size(); ++i)
        if (colunas[i].compare(coluna, Qt::CaseInsensitive) == 0) return valores[size_t(i)];
    return {};
}

void SinkMemoriaXml::GravaLinha(const QString& tabela, const QStringList& colunas, const std::vector<int>& tipos,
                                const std::vector<fb::Value>& valores, QStringList& avisos) {
    EntregaLinha(tabela, colunas, tipos, std::vector<fb::Value>(valores), avisos);
}

// The column kinds and the warnings are unused here: texts are kept whole, neither cut to a width
// nor converted to the store's code page.
void SinkMemoriaXml::EntregaLinha(const QString& tabela, const QStringList& colunas, const std::vector<int>&,
                                  std::vector<fb::Value>&& valores, QStringList&) {
    Linhas.push_back(Linha{tabela, colunas, std::move(valores)});
}

// Generator names are kept in upper case, so the spelling of the table does not matter. A table
// not seen before starts at 0 and its first code is 1.
qint64 SinkMemoriaXml::ProximoCodigo(const QString& tabela) { return ++Geradores[tabela.toUpper()]; }

qint64 SinkMemoriaXml::ReservaCodigos(const QString& tabela, int quantos) {
    qint64& g = Geradores[tabela.toUpper()];
    g += quantos;
    // The generator now stands at the last code of the block, so the first is counted back from
    // it: from 5, a block of 3 moves it to 8 and returns 6, for the codes 6, 7 and 8.
    return g - quantos + 1;
}

void SinkMemoriaXml::AcertaGerador(const QString& tabela) {
    qint64 maior = 0;
    for (const Linha& l : Linhas)
        if (l.tabela.compare(tabela, Qt::CaseInsensitive) == 0) {
            const fb::Value v = l.Valor(QStringLiteral("CODIGO"));
            // Rows without a CODIGO, or with a null one, do not count; with none left the highest
            // stays 0 and the generator keeps its value.
            if (!v.isNull()) maior = std::max(maior, qint64(v.toInt64()));
        }
    qint64& g = Geradores[tabela.toUpper()];
    g = std::max(g, maior);
}

// The codes of the cancellation events that the tax authority accepted.
static bool CancelamentoAceito(const QString& tipo, const QString& cstat) {
    static const QStringList aceitos{"101", "135", "136", "151", "155"};
    return tipo == QLatin1String("110111") && aceitos.contains(cstat);
}

// The first row written with this Id answers. When none matches, lote and arquivo keep what the
// caller had in them.
bool SinkMemoriaXml::NotaGravada(const QString& id, QString& lote, QString& arquivo) {
    for (const Linha* l : DaTabela(QLatin1String(TabXml::X000_ARQXML)))
        if (l->Valor(QStringLiteral("INFNFE_ID")).toString() == id) {
            lote = l->Valor(QStringLiteral("CODIGOIMP")).toString();
            // Folder and file name are joined with no separator between them, as in the store
            // sink.
            arquivo = l->Valor(QStringLiteral("PATHARQ")).toString() + l->Valor(QStringLiteral("NOMEARQ")).toString();
            return true;
        }
    return false;
}

// All three values are compared as texts, so a sequence "01" does not match "1" here; the store
// sink compares the sequence as an INTEGER.
bool SinkMemoriaXml::EventoGravado(const QString& chave, const QString& tipo, const QString& sequencia) {
    for (const Linha* l : DaTabela(QLatin1String(TabXml::X380_EVENTOS)))
        if (l->Valor(QStringLiteral("CHAVENFE")).toString() == chave && l->Valor(QStringLiteral("TPEVENTO")).toString() == tipo &&
            l->Valor(QStringLiteral("NSEQEVENTO")).toString() == sequencia)
            return true;
    return false;
}

bool SinkMemoriaXml::CancelamentoGravado(const QString& chave) {
    for (const Linha* l : DaTabela(QLatin1String(TabXml::X380_EVENTOS)))
        if (l->Valor(QStringLiteral("CHAVENFE")).toString() == chave &&
            CancelamentoAceito(l->Valor(QStringLiteral("TPEVENTO")).toString(), l->Valor(QStringLiteral("CSTAT")).toString()))
            return true;
    return false;
}

// The pointers lead into Linhas, so they hold only until the next row is added or DesfazNota
// shortens the list.
std::vector<const SinkMemoriaXml::Linha*> SinkMemoriaXml::DaTabela(const QString& tabela) const {
    std::vector<const Linha*> r;
    for (const Linha& l : Linhas)
        if (l.tabela.compare(tabela, Qt::CaseInsensitive) == 0) r.push_back(&l);
    return r;
}

// ====================================================================== store

SinkArmazemXml::SinkArmazemXml(Tdmxmlfb2& modulo) : db_(modulo.db), tr_(modulo.tr) {}

// Both objects are kept by reference and must outlive the sink, whose destructor may still roll
// back a hold on db_.
SinkArmazemXml::SinkArmazemXml(fb::Database& db, fb::Transaction& tr) : db_(db), tr_(tr) {}

// A batch still held at this point is rolled back, so its row keeps no end time and later counts
// as cut.
SinkArmazemXml::~SinkArmazemXml() { SoltaLote(); }

void SinkArmazemXml::Descarta() {
    SoltaLote();
    // porLista_ goes before comandos_ because its keys and values point into the entries of
    // comandos_.
    porLista_.clear();
    comandos_.clear();
    catalogo_.reset();
    valores_.clear();
    // These three point at statements owned by simples_ and would dangle once it is cleared; as
    // null they are looked up again at the next use.
    marca_ = solta_ = gravada_ = nullptr;
    simples_.clear();
}

// The hold must never be committed: a closing connection commits what runs.
void SinkArmazemXml::SoltaLote() {
    // Done even when no hold exists, since the cached codes and cancellations must not carry over
    // into the next batch.
    EsqueceDoLote();
    if (!lote_) return;
    // This runs in the destructor and during error handling, so a failing rollback must not raise;
    // the transaction object is dropped either way.
    try {
        if (lote_->InTransaction() && db_.Connected()) lote_->Rollback();
    } catch (...) {
    }
    lote_.reset();
}

qint64 SinkArmazemXml::Conexao() { return ValorPreparado(QStringLiteral("SELECT CURRENT_CONNECTION FROM RDB$DATABASE")); }

// Every batch row carries ATIVA, declared unique: the running batch sets it
// to 1 on its own row inside a transaction that it never commits, so the
// engine makes a second batch wait for that transaction and then refuses
// it; a batch whose program died lets go with its connection.
void SinkArmazemXml::ReservaLote(qint64 codigo) {
    // A hold left from an earlier batch of this sink would make the new one wait for itself, so it
    // is let go first.
    SoltaLote();
    const QString tabela = QLatin1String(TabXml::X000_0_IMPXML);
    lote_ = std::make_unique<fb::Transaction>(db_);
    lote_->LockTimeout = SegundosEsperaLote;
    try {
        lote_->StartTransaction();
        fb::Query q(db_, lote_.get());
        // A mark left committed by accident would hold the store for ever.
        q.setSql(QStringLiteral("UPDATE ") + tabela + QStringLiteral(" SET ATIVA = NULL WHERE ATIVA IS NOT NULL"));
        // A mark that another running batch has set is not committed and so cannot be seen here;
        // it is the unique value in the next UPDATE that runs into it.
        q.ExecSQL();
        q.Close();
        q.setSql(QStringLiteral("UPDATE ") + tabela + QStringLiteral(" SET ATIVA = 1 WHERE CODIGO = ?"));
        q.Prepare();
        q.Params(0).value = fb::Value(fb::Decimal{codigo, 0});
        q.ExecSQL();
        q.Close();
    } catch (const std::exception& e) {
        // The hold is rolled back before anything else: the DELETE below touches the same row
        // through tr_ and could otherwise meet a lock of this very sink.
        SoltaLote();
        const fb::Error* f = dynamic_cast<const fb::Error*>(&e);
        const bool ocupado = f && fb::HeldByAnother(*f);
        QString outro;
        try {
            // Only the wording of the message depends on this look-up; if it fails, outro stays
            // empty and the bracketed part is left out.
            outro = LoteDeOutraConexao();
        } catch (...) {
        }
        // The refused batch leaves no row behind.
        try {
            db_.ExecuteImmediate(QStringLiteral("DELETE FROM ") + tabela + QStringLiteral(" WHERE CODIGO = ") +
                                     QString::number(codigo),
                                 &tr_);
            // The removal is made durable at once, together with whatever else tr_ has written so
            // far.
            Confirma();
        } catch (...) {
        }
        // A failure that is not another batch's hold goes on unchanged. The handlers nested above
        // have ended by now, so the bare throw raises the original exception again.
        if (!ocupado) throw;
        throw ErroImportacaoXml(
            QStringLiteral("outra importação está em andamento neste banco de dados") +
            (outro.isEmpty() ? QString() : QStringLiteral(" (") + outro + QLatin1Char(')')) +
            QStringLiteral("; tente de novo quando ela terminar"));
    }
}

void SinkArmazemXml::TerminaLote(qint64 codigo, bool concluida) {
    if (!lote_) return;
    fb::Query q(db_, lote_.get());
    // ATIVA returns to NULL in the same transaction that set it to 1, so the commit below
    // publishes the end time but never a mark of 1, and the next batch finds the value free.
    q.setSql(QStringLiteral("UPDATE ") + QLatin1String(TabXml::X000_0_IMPXML) +
             (concluida ? QStringLiteral(" SET ATIVA = NULL, FIM = CURRENT_TIMESTAMP WHERE CODIGO = ?")
                        : QStringLiteral(" SET ATIVA = NULL, FIM = CURRENT_TIMESTAMP, INTERROMPIDA = 1 WHERE CODIGO = ?")));
    q.Prepare();
    q.Params(0).value = fb::Value(fb::Decimal{codigo, 0});
    q.ExecSQL();
    q.Close();
    // The commit is what lets other batches in. If the UPDATE or the commit raises, lote_ is still
    // set and SoltaLote later rolls it back.
    lote_->Commit();
    lote_.reset();
    EsqueceDoLote();
}

std::vector<qint64> LotesXmlEmAndamento(fb::Database& db) {
    // The running batch is the one whose row its held transaction keeps
    // locked (see SinkArmazemXml::ReservaLote); one without its end that no
    // transaction holds was cut. The engine's monitoring tables are not
    // asked: they refuse every query on a database whose file's path passes
    // 255 characters.
    std::vector<qint64> semFim, r;
    {
        // The candidates are collected in a transaction that ends before the probing starts; each
        // probe then has its own, so that a refused one does not disturb the others.
        fb::Transaction t(db);
        t.StartTransaction();
        fb::Query q(db, &t);
        q.setSql(QStringLiteral("SELECT CODIGO FROM ") + QLatin1String(TabXml::X000_0_IMPXML) +
                 QStringLiteral(" WHERE FIM IS NULL ORDER BY CODIGO DESC"));
        q.Open();
        for (; !q.Eof(); q.Next()) semFim.push_back(q.Fields(0).AsInt64());
        q.Close();
        t.Commit();
    }
    for (const qint64 codigo : semFim) {
        fb::Transaction t(db);
        t.LockTimeout = -1;
        t.StartTransaction();
        try {
            fb::Query q(db, &t);
            // Setting ATIVA to itself changes no value but needs the row's lock, which a running
            // batch refuses. If it succeeds, the batch was cut, and the rollback leaves no trace
            // of the probe.
            q.setSql(QStringLiteral("UPDATE ") + QLatin1String(TabXml::X000_0_IMPXML) +
                     QStringLiteral(" SET ATIVA = ATIVA WHERE CODIGO = ?"));
            q.Prepare();
            q.Params(0).value = fb::Value(fb::Decimal{codigo, 0});
            q.ExecSQL();
            q.Close();
        } catch (const fb::Error& e) {
            t.Rollback();
            // Only a lock held elsewhere means "running". Any other error is raised, so the caller
            // never gets a list that is short because a probe failed.
            if (e.gdsCode() != fb::gds::lock_conflict && e.gdsCode() != fb::gds::deadlock) throw;
            r.push_back(codigo);
            continue;
        }
        t.Rollback();
    }
    return r;
}

// Connections are not compared: a hold of this same sink would be found too. ReservaLote therefore
// calls this after releasing its own, when its row still lacks an end time but is no longer
// locked.
QString SinkArmazemXml::LoteDeOutraConexao() {
    const std::vector<qint64> lotes = LotesXmlEmAndamento(db_);
    if (lotes.empty()) return QString();
    fb::Transaction t(db_);
    t.StartTransaction();
    fb::Query q(db_, &t);
    q.setSql(QStringLiteral("SELECT I.CODIGO, I.DESCRICAO, I.DATA, I.HORA FROM ") +
             QLatin1String(TabXml::X000_0_IMPXML) + QStringLiteral(" I WHERE I.CODIGO = ?"));
    q.Prepare();
    // The list runs from the highest code down, so the front is the latest batch.
    q.Params(0).value = fb::Value(fb::Decimal{lotes.front(), 0});
    q.Open();
    QString r;
    // The row can disappear between the probe and this query, as a refused batch deletes its own;
    // the result is then empty.
    if (!q.IsEmpty()) {
        r = QStringLiteral("lote ") + q.Fields(0).AsString();
        const QString descricao = q.Fields(1).AsString().trimmed();
        if (!descricao.isEmpty()) r += QStringLiteral(" - ") + descricao;
        r += QStringLiteral(", iniciado em ") + q.Fields(2).AsDate().toString(QStringLiteral("dd/MM/yyyy")) +
             QStringLiteral(" às ") + q.Fields(3).AsTime().toString(QStringLiteral("hh:mm:ss"));
    }
    q.Close();
    t.Commit();
    return r;
}

QString SinkArmazemXml::Identidade() const { return db_.params().databaseName; }

// Finds the INSERT for a table and column list, first by the address of the list's data, then by a
// text key, and prepares it only when both miss. The address can be relied on because each Comando
// holds a copy of its list, and Qt copies share one buffer, which therefore cannot be freed and
// reused while the entry lives. Size and table are checked as well, since one list may serve
// several tables.
SinkArmazemXml::Comando& SinkArmazemXml::Prepara(const QString& tabela, const QStringList& colunas,
                                                 const std::vector<int>& tipos) {
    // The writers hand the same column list (their record's) row after row.
    if (Comando* c = porLista_.value(colunas.constData()))
        if (c->colunas.size() == colunas.size() && c->tabela == tabela) return *c;
    // The key is the table and its columns in upper case, for instance "T|CODIGO,NOME". Order
    // counts, because values are bound by position.
    const QString chave = tabela.toUpper() + QLatin1Char('|') + colunas.join(QLatin1Char(',')).toUpper();
    auto it = comandos_.find(chave);
    // A list with the same names in another buffer ends here. Its address is not added to
    // porLista_, as nothing here would keep that buffer alive.
    if (it != comandos_.end()) return it->second;
    if (!catalogo_) catalogo_ = std::make_unique<fb::catalog::ColumnShapeReader>(db_);
    const std::vector<fb::catalog::ColumnShape> info = catalogo_->Shapes(tabela);
    Comando c;
    QStringList valores, largos;
    for (qsizetype i = 0; i < colunas.size(); ++i) {
        const fb::catalog::ColumnShape* col = nullptr;
        for (const fb::catalog::ColumnShape& ci : info)
            if (ci.name.compare(colunas[i], Qt::CaseInsensitive) == 0) col = &ci;
        const bool alvoTexto = col && col->text;
        const bool valorTexto = tipos[size_t(i)] == TipoTextoXml || tipos[size_t(i)] == TipoDataXml;
        // Only a text going into a text column gets a width to be cut to. With 0, which also
        // covers columns the catalogue does not list, GravaLinha leaves the value's length alone.
        c.larguras.push_back(alvoTexto && valorTexto ? col->length : 0);
        // A text going into a column of another type reaches the engine as
        // text, which converts it as it converts the literal.
        const bool convertida = valorTexto && col && !alvoTexto;
        if (convertida) c.convertidas.push_back(int(i));
        const auto marca = [convertida](int largura) {
            return convertida ? QStringLiteral("CAST(? AS VARCHAR(%1))").arg(largura) : QStringLiteral("?");
        };
        // The two marker lists grow together and differ only in the cast width, so the same values
        // can be bound to either statement.
        valores << marca(kLarguraConvertida);
        largos << marca(kLarguraConvertidaMaxima);
    }
    const QString inicio =
        QStringLiteral("INSERT INTO ") + tabela + QStringLiteral(" (") + colunas.join(QStringLiteral(", ")) +
        QStringLiteral(") VALUES (");
    c.comando = std::make_unique<fb::BoundCommand>(db_, tr_, inicio + valores.join(QStringLiteral(", ")) +
                                                                 QStringLiteral(")"));
    // Only the text of the wide statement is kept now; GravaLinha prepares it when a row first
    // needs it.
    if (!c.convertidas.empty()) c.sqlLargo = inicio + largos.join(QStringLiteral(", ")) + QStringLiteral(")");
    c.tabela = tabela;
    c.colunas = colunas;
    // Entries of a std::map do not move when others are added, so the pointers in porLista_ and
    // the references returned stay good until Descarta.
    Comando& novo = comandos_.emplace(chave, std::move(c)).first->second;
    porLista_.insert(novo.colunas.constData(), &novo);
    return novo;
}

// Works in a fixed order: characters are replaced, long texts cut, the narrow or wide statement
// chosen by the final lengths, the row executed and an accepted cancellation noted.
void SinkArmazemXml::GravaLinha(const QString& tabela, const QStringList& colunas, const std::vector<int>& tipos,
                                const std::vector<fb::Value>& valores, QStringList& avisos) {
    Comando& c = Prepara(tabela, colunas, tipos);
    // linha points at the caller's values until something has to change; the row is then copied
    // once into cortada, and later changes go into that same copy.
    const std::vector<fb::Value>* linha = &valores;
    std::vector<fb::Value> cortada;
    // A text from outside (a file's name, a folder, an event's words) that
    // the store's code page cannot hold goes in with "?" for the character,
    // and the row's warnings name the place, the column and the characters:
    // the store never takes it in silence.
    for (qsizetype i = 0; i < colunas.size(); ++i) {
        const QString* t = std::get_if<QString>(&valores[size_t(i)].storage());
        if (!t || text::Cp1252::canEncode(*t)) continue;
        AvisaTroca(tabela, colunas[i], text::Cp1252::unencodable(*t), avisos);
        if (cortada.empty()) cortada = valores;
        // Encoding to the code page and decoding again yields the text with its "?" marks, exactly
        // as the store will hold it.
        cortada[size_t(i)] = fb::Value(text::Cp1252::decode(text::Cp1252::encode(*t)));
        linha = &cortada;
    }
    for (qsizetype i = 0; i < colunas.size(); ++i) {
        const int largura = c.larguras[size_t(i)];
        if (largura <= 0) continue;
        // Read through linha, not valores, so that a text already changed above is cut in its
        // changed form and keeps its replacements.
        const QString* t = std::get_if<QString>(&(*linha)[size_t(i)].storage());
        if (!t || t->size() <= largura) continue;
        // A text of 75 characters for a column of 60 is reported as 75 cut to 60, and its first 60
        // are stored.
        avisos << tabela + QLatin1Char('.') + colunas[i] + QStringLiteral(": texto de ") + QString::number(t->size()) +
                      QStringLiteral(" caracteres cortado em ") + QString::number(largura);
        if (cortada.empty()) cortada = valores;
        cortada[size_t(i)] = fb::Value(t->left(largura));
        linha = &cortada;
    }
    // A cast text longer than the narrow cast goes through the wide one.
    fb::BoundCommand* comando = c.comando.get();
    for (const int i : c.convertidas) {
        const QString* t = std::get_if<QString>(&(*linha)[size_t(i)].storage());
        // One long text is enough to send the whole row to the wide statement: 64 characters still
        // fit the narrow cast, 65 do not.
        if (t && t->size() > kLarguraConvertida) {
            if (!c.largo) c.largo = std::make_unique<fb::BoundCommand>(db_, tr_, c.sqlLargo);
            comando = c.largo.get();
            break;
        }
    }
    comando->Execute(*linha);
    // Noted after the INSERT, so a refused row leaves no key behind. Before the first look-up
    // canceladas_ is unset and nothing need be noted, because that look-up reads this batch's rows
    // from the store as well.
    if (canceladas_ && tabela == QLatin1String(TabXml::X380_EVENTOS)) Anota(colunas, *linha);
}

namespace {
// The answers of the authority that accept a cancellation.
bool AceitaCancelamento(const QString& cstat) {
    // These codes must stay equal to those in the queries of CancelamentoGravado, or the answer
    // would depend on whether the event came before or after the set was read.
    for (const char* c : {"101", "135", "136", "151", "155"})
        if (cstat == QLatin1String(c)) return true;
    return false;
}
}  // namespace

void SinkArmazemXml::Anota(const QStringList& colunas, const std::vector<fb::Value>& valores) {
    // A column that is absent and one that is null both give the empty text.
    const auto valor = [&](const char* coluna) {
        for (qsizetype i = 0; i < colunas.size(); ++i)
            if (colunas[i].compare(QLatin1String(coluna), Qt::CaseInsensitive) == 0)
                return valores[size_t(i)].isNull() ? QString() : valores[size_t(i)].toString();
        return QString();
    };
    if (valor("TPEVENTO") == QLatin1String("110111") && AceitaCancelamento(valor("CSTAT")))
        canceladas_->insert(valor("CHAVENFE"));
}

void SinkArmazemXml::Executa(const QString& sql) { Simples(sql).Execute({}); }

// Prepares its query anew at each call, which suits the rare statements of AcertaGerador. No row
// or a null, such as MAX over an empty table, gives 0.
qint64 SinkArmazemXml::Valor(const QString& sql) {
    fb::Query q(db_, &tr_);
    q.setSql(sql);
    q.Open();
    const qint64 n = q.IsEmpty() || q.Fields(0).IsNull() ? 0 : q.Fields(0).AsInt64();
    q.Close();
    return n;
}

qint64 SinkArmazemXml::ValorPreparado(const QString& sql) {
    const std::vector<fb::Value> linha = Simples(sql).FirstRow({});
    return linha.empty() || linha[0].isNull() ? 0 : qint64(linha[0].toInt64());
}

// The map owns the command through a pointer, so the reference stays valid as other statements are
// added; only Descarta ends it. If creating the command raises, the entry stays null and the next
// call tries again.
fb::BoundCommand& SinkArmazemXml::Simples(const QString& sql) {
    std::unique_ptr<fb::BoundCommand>& c = simples_[sql];
    if (!c) c = std::make_unique<fb::BoundCommand>(db_, tr_, sql);
    return *c;
}

// Each call goes to the database and takes one code; the blocks of ReservaCodigos are not used
// here, even during a batch.
qint64 SinkArmazemXml::ProximoCodigo(const QString& tabela) {
    // The table's key procedure, PROC_GEN_<table>, kept prepared.
    return ValorPreparado(QStringLiteral("EXECUTE PROCEDURE ") + Rotinasfirebird::NomeProcedureGenerator(tabela));
}

qint64 SinkArmazemXml::AvancaGerador(const QString& gerador, int quantos) {
    // GEN_ID moves the generator at once by the whole block, as quantos
    // calls of the key routine (one step each) would; gives the last value.
    return Simples(QStringLiteral("SELECT GEN_ID(") + gerador + QStringLiteral(", CAST(? AS BIGINT)) FROM RDB$DATABASE"))
        .FirstRow({fb::Value(int64_t(quantos))})
        .at(0)
        .toInt64();
}

qint64 SinkArmazemXml::DoBloco(BlocoCodigos& bloco, const QString& gerador, int quantos) {
    // Outside a batch every draw takes only what it asks for.
    if (!lote_) return AvancaGerador(gerador, quantos) - quantos + 1;
    // Codes of one request must be consecutive, so a remainder that is too small is abandoned:
    // with 3 left and 5 wanted, a new block is drawn and the 3 stay unused. A fresh block, from 0
    // to -1, counts as having none.
    if (bloco.ultimo - bloco.proximo + 1 < quantos) {
        const int n = std::max(quantos, CodigosPorBloco);
        bloco.ultimo = AvancaGerador(gerador, n);
        // With the generator at 500 and one code wanted, 100 are drawn: ultimo becomes 600 and
        // proximo 501. This call returns 501, and the next 99 single draws need no trip to the
        // database.
        bloco.proximo = bloco.ultimo - n + 1;
    }
    const qint64 primeiro = bloco.proximo;
    bloco.proximo += quantos;
    return primeiro;
}

void SinkArmazemXml::EsqueceDoLote() {
    // The next draw of each kind starts a new block. The name of the note generator is kept, as it
    // does not depend on the batch.
    blocoNotas_ = {};
    blocos_.clear();
    canceladas_.reset();
}

qint64 SinkArmazemXml::ReservaCodigos(const QString& tabela, int quantos) {
    BlocoCodigos& bloco = blocos_[tabela];
    // The generator's name is looked up once per table and kept in its block, until EsqueceDoLote
    // clears the blocks.
    if (bloco.gerador.isEmpty()) bloco.gerador = Rotinasfirebird::NomeGenerator(tabela);
    return DoBloco(bloco, bloco.gerador, quantos);
}

qint64 SinkArmazemXml::ProximoCodigoNota() {
    if (nomeGeradorNotas_.isEmpty()) nomeGeradorNotas_ = NomeGeradorNotas();
    return DoBloco(blocoNotas_, nomeGeradorNotas_, 1);
}

void SinkArmazemXml::AcertaGerador(const QString& tabela) {
    // Blocks drawn earlier are dropped so that the next codes come from the generator as it stands
    // after the correction.
    EsqueceDoLote();
    const QString gerador = Rotinasfirebird::NomeGenerator(tabela);
    const qint64 maior = Valor(QStringLiteral("SELECT MAX(CODIGO) FROM ") + tabela);
    // A step of 0 reads the generator without moving it. With 120 as the highest code and the
    // generator at 100, the difference of 20 is added; at 120 or above nothing is done.
    const qint64 atual = Valor(QStringLiteral("SELECT GEN_ID(") + gerador + QStringLiteral(", 0) FROM RDB$DATABASE"));
    // GEN_ID moves the generator at once, outside the transaction, and only
    // ever up.
    if (atual < maior)
        Valor(QStringLiteral("SELECT GEN_ID(") + gerador + QStringLiteral(", ") + QString::number(maior - atual) +
              QStringLiteral(") FROM RDB$DATABASE"));
}

// Every note of the batch inside its own savepoint of the batch's
// transaction.
void SinkArmazemXml::MarcaNota() {
    // Kept as a pointer because this runs for every note, which saves building and searching the
    // SQL text each time.
    if (!marca_) marca_ = &Simples(QStringLiteral("SAVEPOINT NOTA_XML"));
    marca_->Execute({});
}

void SinkArmazemXml::ConfirmaNota() {
    // Releasing drops only the savepoint; the note's rows remain part of tr_ and become durable
    // with Confirma.
    if (!solta_) solta_ = &Simples(QStringLiteral("RELEASE SAVEPOINT NOTA_XML"));
    solta_->Execute({});
}

void SinkArmazemXml::DesfazNota() {
    // The note's events are undone with it: the cancellations are read again.
    canceladas_.reset();
    // Going back to a savepoint undoes the rows but leaves the savepoint itself in place, hence
    // the release that follows.
    Executa(QStringLiteral("ROLLBACK TO SAVEPOINT NOTA_XML"));
    Executa(QStringLiteral("RELEASE SAVEPOINT NOTA_XML"));
}

void SinkArmazemXml::Confirma() {
    // The retaining commit makes the rows durable and lets the transaction go on, so that the next
    // note can be written without starting another.
    if (tr_.InTransaction()) tr_.CommitRetaining();
}

// The query is shared by all calls with the same text: a caller must finish reading its result
// before asking again, since the next call closes it.
fb::Query& SinkArmazemXml::Consulta(const QString& sql, const QStringList& valores) {
    std::unique_ptr<fb::Query>& q = valores_[sql];
    if (!q) {
        q = std::make_unique<fb::Query>(db_, &tr_);
        q->setSql(sql);
        q->Prepare();
    }
    q->Close();
    for (qsizetype i = 0; i < valores.size(); ++i) {
        // An empty text is bound as null. A plain "=" would then match nothing, which is why
        // EventoGravado compares with IS NOT DISTINCT FROM.
        if (valores[i].isEmpty()) q->Params(int(i)).Clear();
        else q->Params(int(i)).setAsString(valores[i]);
    }
    q->Open();
    return *q;
}

bool SinkArmazemXml::NotaGravada(const QString& id, QString& lote, QString& arquivo) {
    if (!gravada_)
        gravada_ = &Simples(QStringLiteral("SELECT FIRST 1 CODIGOIMP, PATHARQ, NOMEARQ FROM ") +
                            QLatin1String(TabXml::X000_ARQXML) + QStringLiteral(" WHERE INFNFE_ID = ?"));
    fb::BoundCommand& c = *gravada_;
    // An Id longer than the column matches no stored one.
    if (id.isEmpty() || id.size() > c.TextWidth(0)) return false;
    const std::vector<fb::Value> linha = c.FirstRow({fb::Value(id)});
    if (linha.empty()) return false;
    lote = linha[0].toString();
    // lote and arquivo are written only once a row was found; on every false return they are left
    // as they were.
    arquivo = linha[1].toString() + linha[2].toString();
    return true;
}

bool SinkArmazemXml::EventoGravado(const QString& chave, const QString& tipo, const QString& sequencia) {
    // The casts give the parameters their types. An empty argument arrives as null and matches the
    // events where that column is null; a sequence "01" matches a stored 1.
    fb::Query& q = Consulta(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(TabXml::X380_EVENTOS) +
                                QStringLiteral(" WHERE CHAVENFE IS NOT DISTINCT FROM CAST(? AS VARCHAR(44))"
                                               " AND TPEVENTO IS NOT DISTINCT FROM CAST(? AS VARCHAR(6))"
                                               " AND NSEQEVENTO IS NOT DISTINCT FROM CAST(? AS INTEGER)"),
                            {chave, tipo, sequencia});
    // COUNT without grouping gives exactly one row, so no test for an empty result is needed.
    const bool achou = q.Fields(0).AsInt64() > 0;
    q.Close();
    return achou;
}

bool SinkArmazemXml::CancelamentoGravado(const QString& chave) {
    if (chave.isEmpty()) return false;
    if (lote_) {
        // While the batch holds the store no other batch writes events: the
        // accepted cancellations are read once and kept with the batch's own.
        if (!canceladas_) {
            // Filled apart and moved in at the end: if reading fails, canceladas_ stays unset and
            // the next call reads again, instead of trusting half a set.
            QSet<QString> chaves;
            fb::Query& q = Consulta(QStringLiteral("SELECT CHAVENFE FROM ") + QLatin1String(TabXml::X380_EVENTOS) +
                                        QStringLiteral(" WHERE TPEVENTO = '110111' AND CSTAT IN ( '101', '135', '136', "
                                                       "'151', '155' ) AND CHAVENFE IS NOT NULL"),
                                    {});
            for (; !q.Eof(); q.Next()) chaves.insert(q.Fields(0).AsString());
            q.Close();
            canceladas_ = std::move(chaves);
        }
        return canceladas_->contains(chave);
    }
    // Without the hold another program may write events at any moment, so the store is asked each
    // time and nothing is kept.
    fb::BoundCommand& c = Simples(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(TabXml::X380_EVENTOS) +
                                  QStringLiteral(" WHERE CHAVENFE = ? AND TPEVENTO = '110111'"
                                                 " AND CSTAT IN ( '101', '135', '136', '151', '155' )"));
    // A key longer than the column matches no stored event.
    if (chave.size() > c.TextWidth(0)) return false;
    return c.FirstRow({fb::Value(chave)}).at(0).toInt64() > 0;
}
