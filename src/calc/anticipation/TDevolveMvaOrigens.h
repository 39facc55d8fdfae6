#pragma once

// The return of the MVA codes of the unified entry items to the entry items
// they were copied from (COD_MVA of AUD_ENT001_ITENS in each origin audit
// database), one origin at a time on the second audit-database connection.
//
// Rules kept:
// - Each origin is one unit: its optional clearing and all of its writes are
//   committed together, or undone together when anything fails; a failure
//   stops the run, and the origins before it stay written.
// - A unified item without code (NULL) leaves its origin item as it is.
// - An origin item is written only while it still belongs to the same note
//   (CODIGONOTA) with the same NCM: after an origin was copied again, the
//   traced key may name another item.
// - A code is written only when the origin's own MVA tables hold that
//   sub-item with the same margin as the application's register, since the
//   origin reads the code as one of its own sub-items.

#include "records/TInfAcordos.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class Tdmdbunif;
class Tdmdbemp_2;
namespace fb {
class Query;
}

// Which origin items a return writes.
enum class OpcaoDevolucao {
    ApagaTodos = 0,      // offers to clear every code of the origin first; then every item is written
    SoNulos = 1,         // only items without code
    NulosEZerados = 2,   // only items without code or with 0
};

// What a return did to one origin.
struct ResumoOrigem {
    int codigo = 0;
    QString arquivo;
    bool apagados = false;       // the clearing of "Apaga todos" was run
    int gravados = 0;            // items that received the unified code
    int mantidos = 0;            // items whose own code the option kept
    int semCodigo = 0;           // unified items without code: origin item left as it is
    QList<qint64> itemMudou;     // origin keys no longer of the same note and NCM (or gone)
    QList<qint64> codigoAusente; // origin keys whose code the origin's MVA tables lack
    QString falha;               // empty unless the origin failed (and nothing of it stayed)
};

class TDevolveMvaOrigens {
public:
    TDevolveMvaOrigens(Tdmdbunif& unif, Tdmdbemp_2& emp);

    // The question of "Apaga todos" (the origin is named in words); true to
    // clear. Rotinasgerais::Pergunta unless replaced.
    std::function<bool(const QString&)> Pergunta;
    // The margin of a sub-item of the application's MVA register; empty when
    // the register has no such sub-item.
    std::function<std::optional<double>(int codigo)> MvaAplicacao;
    // Told of each origin as it is opened (the window's status line).
    std::function<void(const TInfCadDbOrigem&)> AoAbrir;

    // Walks the unified items of the list (the rows of CsRegistrosOrigem, in
    // its order) from the first row to the last.
    QList<ResumoOrigem> Devolve(fb::Query& lista, OpcaoDevolucao opcao);

    // Opens the origin database of a key of AB0001_BD_ORIGENS on the second
    // connection (the program's shared connection settings get its folder
    // and file name) and returns its row.
    TInfCadDbOrigem AbreOrigem(int codigo);

    // The closing report: a block of lines per origin.
    static QStringList Relatorio(const QList<ResumoOrigem>& resumos);

private:
    struct Item {
        qint64 pkOrigem = 0;
        qint64 codigoNota = 0;
        QString ncm;
        std::optional<int> codMva;
    };
    TInfCadDbOrigem LeOrigem(int codigo);
    void Abre(const TInfCadDbOrigem& origem);
    void DevolveOrigem(int codigo, const QList<Item>& itens, OpcaoDevolucao opcao, ResumoOrigem& r);
    std::optional<double> MvaDaAplicacao(int codigo);

    Tdmdbunif& unif_;
    Tdmdbemp_2& emp_;
    QHash<int, std::optional<double>> mvaAplicacao_;
};
