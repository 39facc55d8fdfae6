// Versioned procedures and triggers of an audit database: each is created
// when missing and replaced when its recorded version differs from the one
// the program carries; the new versions reach PARAMETROS when the database is
// closed.

#include "db/audit/Tdmdbemp.h"

#include "records/Geralbrevanton.h"
#include "records/GeralbrevantonInserts.h"
#include "common/Rotinasfirebird.h"
#include "common/Rotinasgerais.h"
#include "common/TFrMensBrevanton2.h"
#include "fb/Error.h"

#include <exception>

namespace {

// The two exception types that carry their own QString message are tried first; for anything else
// the bytes of what() are read as UTF-8.
QString MensagemDe(const std::exception& e) {
    if (const auto* f = dynamic_cast<const fb::Error*>(&e)) return f->message();
    if (const auto* r = dynamic_cast<const Rotinasgerais::Erro*>(&e)) return r->message();
    return QString::fromUtf8(e.what());
}

// VerificaObjeto reads and writes versions under this same group; with different groups a recorded
// version would not be found again and its object would be replaced at each check.
const QString kGrupoVersoes = QStringLiteral("1");
const QString kDepend = QStringLiteral("AA_014_DEPEND");

}  // namespace

// The dependency rows come first, then the objects one by one in registry order. An exception from
// either step ends the run, so the objects after it stay unchecked.
void Tdmdbemp::VerificaProcedures() {
    VerifTabDepende();
    for (const ObjetoVersionadoAud& obj : RegistroObjetos()) VerificaObjeto(obj);
}

// Looks up codes 1 to 5 one at a time and inserts only those absent. A row already there is kept
// whatever its other columns hold.
void Tdmdbemp::VerifTabDepende() {
    using Monta = void (*)(QStringList&, const QString&);
    const Monta monta[] = {Geralbrevanton::MontaInsertDependencia1, Geralbrevanton::MontaInsertDependencia2,
                           Geralbrevanton::MontaInsertDependencia3, Geralbrevanton::MontaInsertDependencia4,
                           Geralbrevanton::MontaInsertDependencia5};
    try {
        for (int codigo = 1; codigo <= 5; ++codigo) {
            qr->Close();
            qr->setSql(QStringLiteral("SELECT * FROM ") + kDepend + QStringLiteral(" WHERE CODIGO = ") +
                       QString::number(codigo));
            qr->Open();
            qr->First();
            const bool falta = qr->Eof();
            qr->Close();
            if (!falta) continue;
            ibsql->Close();
            QStringList linhas;
            // Codes start at 1 and the array at 0: when code 3 is missing, monta[2] builds its
            // insert.
            monta[codigo - 1](linhas, kDepend);
            ibsql->SQL().clear();
            ibsql->SQL() << linhas;
            ibsql->ExecSQL();
            ibsql->Close();
        }
        qr->Close();
        ConfirmaTransacao();
    } catch (const std::exception& e) {
        const QString texto = QStringLiteral("ERRO ROTINA Tdmdbemp::VerifTabDepende - ") + QStringLiteral(" \n\n ") + MensagemDe(e);
        TFrMensBrevanton2::Relata(texto, ibsql->SQL());
        throw Rotinasgerais::Erro(texto);
    }
}

// Decides from two facts, whether the object exists in the database and which version is recorded
// for it, and sends the text unless both agree with the program.
void Tdmdbemp::VerificaObjeto(const ObjetoVersionadoAud& obj) {
    if (!obj.monta) {
        // The program carries no text for this object: it is neither created
        // nor recorded, and the preparation says so.
        naoExecutada(QStringLiteral("Tdmdbemp::") + obj.verificacao + QStringLiteral(" (") + obj.Nome() +
                     QStringLiteral(": texto não disponível nesta versão)"));
        return;
    }
    try {
        obj.monta();
        const bool existe = obj.tipo == TipoObjetoAud::Trigger ? Rotinasfirebird::ExisteTrigger(*ibsql, obj.Nome())
                                                               : Rotinasfirebird::ExisteProcedure(*ibsql, obj.Nome());
        ibsql->Close();
        // The texts name the home state: one written for another is replaced.
        const QString versao = VersaoRegistradaAud(obj.Versao());
        // Existence counts as well as the version: an object dropped from the database is created
        // again even when its recorded version still matches.
        const bool atual = existe && Geralbrevanton::ParametrosEmp.Valor(kGrupoVersoes, obj.NomeParam()) == versao;
        if (!atual) {
            EnviaComandoDb(obj.TextoComando());
            // Recorded only after the command went through. If EnviaComandoDb throws, the former
            // version stays recorded and the next check tries the object again.
            Geralbrevanton::ParametrosEmp.AtribuiValor(kGrupoVersoes, obj.NomeParam(), versao);
        }
        // Confirmed object by object, so a failure further down the registry does not undo the
        // ones already replaced.
        ConfirmaTransacao();
    } catch (const std::exception& e) {
        const QString texto = QStringLiteral("ERRO ROTINA Tdmdbemp::") + obj.verificacao + QStringLiteral(" - ") +
                              obj.nomeNaMensagem + obj.separador + MensagemDe(e);
        TFrMensBrevanton2::Relata(texto, obj.Comando());
        throw Rotinasgerais::Erro(texto);
    }
}
