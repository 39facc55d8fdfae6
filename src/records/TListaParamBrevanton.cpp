/*
 * Keeps the PARAMETROS rows in memory as an editable list next to a snapshot of what the table
 * last held. CarregaDaTabela fills both, callers edit the list through its items or AtribuiValor,
 * and GravaNaTabela compares the two by group and name, writes just the names that differ and then
 * renews the snapshot. The comparison works on whole lists of values, since nothing here stops a
 * group and name from occurring more than once.
 */
#include "records/TListaParamBrevanton.h"

#include <QMap>
#include <QPair>
#include <QStringList>

#include <stdexcept>

void TListaParamBrevanton::AdicionaCopia(const TInfParametro& p) {
    itens_.push_back(std::make_unique<TInfParametro>(p));
}

// The returned pointer stays valid while further items are added, as each item has its own place
// on the heap; Limpa and CarregaDaTabela destroy it.
TInfParametro* TListaParamBrevanton::AdicionaItem(const QString& grupo, const QString& nome, const QString& vlr) {
    try {
        auto p = std::make_unique<TInfParametro>();
        p->GRUPO = grupo;
        p->NOME = nome;
        p->VALOR = vlr;
        itens_.push_back(std::move(p));
        return itens_.back().get();
    } catch (const std::exception& e) {
        throw std::runtime_error(
            std::string("ERRO ROTINA TInfParametro* TListaParamBrevanton::AdicionaItem( AnsiString grupo, AnsiString "
                        "nome, AnsiString vlr )\n\n") +
            e.what());
    }
}

TInfParametro& TListaParamBrevanton::Item(int indice) {
    if (indice < 0 || indice >= Quantidade())
        throw std::out_of_range(
            QStringLiteral("indice de elemento (%1) fora do limite %2").arg(indice).arg(Quantidade()).toStdString());
    return *itens_[size_t(indice)];
}

const TInfParametro& TListaParamBrevanton::Item(int indice) const {
    return const_cast<TListaParamBrevanton*>(this)->Item(indice);
}

void TListaParamBrevanton::Limpa() {
    Achou = false;
    itens_.clear();
    gravados_.clear();
    temGravados_ = false;
}

// Matches the name in any group, unlike ProcuraItem.
bool TListaParamBrevanton::ExisteNome(const QString& nome) {
    Achou = false;
    for (const auto& p : itens_)
        if (p->NOME == nome) {
            Achou = true;
            break;
        }
    return Achou;
}

TInfParametro* TListaParamBrevanton::ProcuraItem(const QString& grupo, const QString& nome) {
    for (const auto& p : itens_)
        if (p->GRUPO == grupo && p->NOME == nome) return p.get();
    return nullptr;
}

// With duplicates the first match wins, and a missing item gives an empty text just as an item
// with an empty VALOR does.
QString TListaParamBrevanton::Valor(const QString& grupo, const QString& nome) const {
    for (const auto& p : itens_)
        if (p->GRUPO == grupo && p->NOME == nome) return p->VALOR;
    return QString();
}

void TListaParamBrevanton::AtribuiValor(const QString& grupo, const QString& nome, const QString& valor) {
    if (TInfParametro* p = ProcuraItem(grupo, nome))
        p->VALOR = valor;
    else
        AdicionaItem(grupo, nome, valor);
}

void TListaParamBrevanton::CarregaDaTabela(fb::Query& qr) {
    fb::Query q(qr.database(), &qr.transaction());
    q.setSql(QStringLiteral("SELECT * FROM PARAMETROS ORDER BY GRUPO,NOME"));
    q.setUniDirectional(true);
    q.Open();
    // Cleared only after Open has succeeded, so a failing query leaves the list in place. Clearing
    // also lowers temGravados_, which rises again only after the last row: if reading breaks off,
    // the next write counts every listed name as changed.
    Limpa();
    gravados_.clear();
    for (q.First(); !q.Eof(); q.Next()) {
        TInfParametro p;
        p.GRUPO = q.FieldByName(QStringLiteral("GRUPO")).AsString();
        p.NOME = q.FieldByName(QStringLiteral("NOME")).AsString();
        p.VALOR = q.FieldByName(QStringLiteral("VALOR")).AsString();
        AdicionaCopia(p);
        gravados_.push_back(p);
    }
    q.Close();
    temGravados_ = true;
}

namespace {

using Chave = QPair<QString, QString>;  // GRUPO, NOME

template <class Itens>
QMap<Chave, QStringList> valoresPorChave(const Itens& itens) {
    QMap<Chave, QStringList> m;
    // Values gather under their key in item order, so a changed order among duplicates counts as a
    // difference too.
    for (const auto& p : itens) m[Chave(p.GRUPO, p.NOME)] << p.VALOR;
    return m;
}

}  // namespace

void TListaParamBrevanton::GravaNaTabela(fb::Query& cmd) {
    std::vector<TInfParametro> atuais;
    atuais.reserve(itens_.size());
    for (const auto& p : itens_) atuais.push_back(*p);

    const QMap<Chave, QStringList> naLista = valoresPorChave(atuais);
    const QMap<Chave, QStringList> naTabela = valoresPorChave(gravados_);
    QList<Chave> alteradas;
    // A name new to the list finds no values in naTabela and so differs. Only names in the list
    // are visited: one dropped from it keeps its rows in the table.
    for (auto it = naLista.cbegin(); it != naLista.cend(); ++it)
        if (!temGravados_ || naTabela.value(it.key()) != it.value()) alteradas << it.key();
    if (alteradas.isEmpty()) return;

    fb::Transaction& tr = cmd.transaction();
    tr.EnsureStarted();
    // Commits whatever was pending in the transaction, so that the rollback below undoes only this
    // write.
    tr.CommitRetaining();
    try {
        fb::Query q(cmd.database(), &tr);
        // Blanks around the number are accepted, " 12 " giving 12; a text that is no whole number
        // raises and rolls the write back.
        auto grupoInteiro = [](const QString& g) {
            bool ok = false;
            const int n = g.trimmed().toInt(&ok);
            if (!ok) throw std::runtime_error(("GRUPO de parâmetro não numérico: " + g).toStdString());
            return n;
        };
        q.setSql(QStringLiteral("DELETE FROM PARAMETROS WHERE GRUPO = :GRUPO AND NOME = :NOME"));
        // All deletes run before the first insert. With 1 stored under a name and 1, 2 in the
        // list, its row is deleted once and two are inserted; deleting per item would remove the
        // first of them again.
        for (const Chave& c : alteradas) {
            q.ParamByName(QStringLiteral("GRUPO")).setAsInteger(grupoInteiro(c.first));
            q.ParamByName(QStringLiteral("NOME")).setAsString(c.second);
            q.ExecSQL();
        }
        q.setSql(QStringLiteral("INSERT INTO PARAMETROS ( GRUPO, NOME, VALOR ) VALUES ( :GRUPO, :NOME, :VALOR )"));
        for (const TInfParametro& p : atuais) {
            if (!alteradas.contains(Chave(p.GRUPO, p.NOME))) continue;
            q.ParamByName(QStringLiteral("GRUPO")).setAsInteger(grupoInteiro(p.GRUPO));
            q.ParamByName(QStringLiteral("NOME")).setAsString(p.NOME);
            q.ParamByName(QStringLiteral("VALOR")).setAsString(p.VALOR);
            q.ExecSQL();
        }
        q.Close();
        tr.CommitRetaining();
    } catch (...) {
        if (tr.InTransaction()) tr.RollbackRetaining();
        throw;
    }
    // The table now holds the list's items for the names written; the other
    // names keep what they had.
    std::vector<TInfParametro> novos;
    for (const TInfParametro& p : gravados_)
        if (!alteradas.contains(Chave(p.GRUPO, p.NOME))) novos.push_back(p);
    for (const TInfParametro& p : atuais)
        if (alteradas.contains(Chave(p.GRUPO, p.NOME))) novos.push_back(p);
    gravados_ = std::move(novos);
    temGravados_ = true;
}
