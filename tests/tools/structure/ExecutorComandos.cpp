/*
 * Interprets lines by their opening text, one pass from top to bottom, with no real C++ parsing.
 * Table and column names, the pending SQL and the block being skipped are carried from line to
 * line, so order matters: a column must be named before a line that uses it. Every statement built
 * from text goes out through one routine that records, runs and commits it. Lines that match no
 * known opening are passed over silently.
 */
#include "ExecutorComandos.h"

#include "common/Rotinasfirebird.h"
#include "fb/Catalog.h"
#include "fb/Query.h"

#include <stdexcept>

namespace pranchelotest {

namespace {

// The text between the call's opening "( " and its last ")".
QString Argumento(const QString& linha, const QString& chamada) {
    // The search for "(" starts at the last character of chamada, so chamada must end in its own
    // "(".
    const int i = linha.indexOf(chamada);
    const int abre = linha.indexOf(QLatin1Char('('), i + chamada.size() - 1);
    const int fecha = linha.lastIndexOf(QLatin1Char(')'));
    if (abre < 0 || fecha <= abre) throw std::runtime_error(("chamada sem argumento: " + linha).toStdString());
    return linha.mid(abre + 1, fecha - abre - 1);
}

}  // namespace

QString ExecutorComandos::Expressao(const QString& argumento) const {
    QString sql;
    int i = 0;
    while (i < argumento.size()) {
        const QChar c = argumento[i];
        if (c == QLatin1Char('"')) {
            int j = i + 1;
            QString literal;
            while (j < argumento.size() && argumento[j] != QLatin1Char('"')) {
                // The backslash is dropped and the next character kept as it is, so an escaped
                // quote does not end the literal.
                if (argumento[j] == QLatin1Char('\\') && j + 1 < argumento.size()) ++j;
                literal += argumento[j++];
            }
            sql += literal;
            i = j + 1;
        } else if (argumento.mid(i).startsWith(QLatin1String("nometab"))) {
            sql += tabela_;
            i += 7;
        } else if (argumento.mid(i).startsWith(QLatin1String("nomecpo"))) {
            sql += campo_;
            i += 7;
        } else if (c == QLatin1Char('+') || c.isSpace()) {
            ++i;
        } else {
            // Any other token stops the run, so no SQL with a part left out is sent.
            throw std::runtime_error(("expressão não prevista: " + argumento).toStdString());
        }
    }
    return sql;
}

void ExecutorComandos::envia(const QString& sql) {
    // Recorded before it runs, so a statement that fails is still the last one in the list.
    enviados << sql;
    db_.ExecuteImmediate(sql);
    // Firebird makes DDL effective at commit; later statements and existence checks depend on it.
    db_.DefaultTransaction().Commit();
}

bool ExecutorComandos::ExisteRestricao(const QString& nome) {
    fb::Query q(db_);
    q.setSql("SELECT 1 FROM RDB$RELATION_CONSTRAINTS WHERE RDB$CONSTRAINT_NAME = ?");
    q.Params(0).setAsString(nome);
    q.Open();
    const bool existe = !q.Eof();
    q.Close();
    return existe;
}

void ExecutorComandos::Executa(const QStringList& linhas) {
    bool pula = false;
    QString fimBloco;  // the closing brace of the block an "if" guards
    QString acumulado;
    for (const QString& l : linhas) {
        const QString t = l.trimmed();
        const QString recuo = l.left(l.size() - l.trimmed().size());
        // Tested before pula, so the column name changes even inside a skipped block. The prefix
        // is 11 characters long: in nomecpo = "NOME"; the last quote is at 15, and 15 - 11 gives
        // the 4 letters.
        if (t.startsWith(QLatin1String("nomecpo = \""))) {
            campo_ = t.mid(11, t.lastIndexOf(QLatin1Char('"')) - 11);
        } else if (t.startsWith(QLatin1String("if( !ExisteCampoIb("))) {
            pula = fb::catalog::ColumnExists(db_, tabela_, campo_);
            fimBloco = recuo + QLatin1Char('}');
        } else if (t.startsWith(QLatin1String("if( !ExisteRestricao("))) {
            // Argumento runs to the last ")" of the line, which closes the "if", so its text still
            // ends in the call's own ") "; chopped(2) removes that, since Expressao would throw on
            // it.
            pula = ExisteRestricao(Expressao(Argumento(t, QStringLiteral("ExisteRestricao(")).chopped(2)));
            // Compared with the untrimmed line, so a brace at a deeper indentation does not end
            // the block.
            fimBloco = recuo + QLatin1Char('}');
        } else if (!fimBloco.isEmpty() && l == fimBloco) {
            pula = false;
            fimBloco.clear();
        } else if (pula) {
            continue;
        } else if (t.startsWith(QLatin1String("CriaGenerator_Procedure2("))) {
            fb::Query sq(db_);
            enviados << QStringLiteral("CriaGenerator_Procedure2 ") + tabela_;
            Rotinasfirebird::CriaGenerator_Procedure2(sq, tabela_);
            db_.DefaultTransaction().Commit();
        } else if (t.startsWith(QLatin1String("EnviaComandoDb("))) {
            envia(Expressao(Argumento(t, QStringLiteral("EnviaComandoDb("))));
        } else if (t.startsWith(QLatin1String("sq->SQL->Add(")) || t.startsWith(QLatin1String("qr->SQL->Add("))) {
            // Pieces are joined by one blank, so a word ending one Add does not run into the next.
            if (!acumulado.isEmpty()) acumulado += QLatin1Char(' ');
            acumulado += Expressao(Argumento(t, QStringLiteral("->Add(")));
        } else if (t.startsWith(QLatin1String("sq->SQL->Clear()")) || t.startsWith(QLatin1String("qr->SQL->Clear()"))) {
            acumulado.clear();
        } else if (t.startsWith(QLatin1String("sq->ExecQuery()")) || t.startsWith(QLatin1String("qr->ExecQuery()")) ||
                   t.startsWith(QLatin1String("qr->Open()"))) {
            if (!acumulado.isEmpty()) envia(acumulado);
            acumulado.clear();
        }
    }
}

}  // namespace pranchelotest
