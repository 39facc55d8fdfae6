#include "tools/structure/workbench/ImportaTabela.h"

#include "common/QueryPool.h"
#include "fb/BoundCommand.h"
#include "fb/Error.h"
#include "queries/builder/TInfConsulta.h"
#include "text/Cp1252.h"
#include "tools/structure/pdxdbase/TextosInterbase.h"
#include "tools/structure/metadata/TiposCampo.h"
#include "tools/structure/tooldb/RotinasPranchelo.h"

#include <QElapsedTimer>

#include <cmath>
#include <limits>

namespace pranchelo {

namespace {

bool TextoDeTamanho(int tipo) {
    switch (tipo) {
        case ftString: case ftFixedChar: case ftWideString: case ftBytes: case ftVarBytes: return true;
    }
    return false;
}

bool Inteiro(int tipo) {
    switch (tipo) {
        case ftSmallint: case ftInteger: case ftWord: case ftAutoInc: case 22: case ftLargeint: return true;
    }
    return false;
}

bool Binario(int tipo) {
    switch (tipo) {
        case ftBlob: case ftGraphic: case ftParadoxOle: case ftDBaseOle: case ftTypedBinary: case ftUnknown:
            return true;
    }
    return false;
}

// A number of a dBase file: the only floating kind with a width.
bool NumeroDBase(const desktop::DefCampo& c) { return c.DataType == ftFloat && c.Size > 0; }

// The decimals of the column a kind writes into, as TipoFirebirdDoCliente
// declares it.
int DecimaisDaColuna(const desktop::DefCampo& c) {
    if (c.DataType == ftCurrency) return 4;
    return std::max(0, c.Size);
}

[[noreturn]] void Recusa(const desktop::DefCampo& c, const QString& porque) {
    throw ErroRotinas(QStringLiteral("campo ") + NomeCampoImportado(c.Name) + QStringLiteral(": ") + porque);
}

fb::Decimal Exato(const desktop::DefCampo& c, const fb::Value& v) {
    const int decimais = DecimaisDaColuna(c);
    if (auto d = std::get_if<fb::Decimal>(&v.storage())) return *d;
    if (auto n = std::get_if<int64_t>(&v.storage())) return fb::Decimal{*n, 0};
    double x = 0;
    if (auto f = std::get_if<double>(&v.storage())) x = *f;
    else Recusa(c, QStringLiteral("o valor ") + v.toString() + QStringLiteral(" não é um número"));
    const double escalado = x * std::pow(10.0, decimais);
    // Beyond what the column's 64-bit integer holds at its scale.
    if (!std::isfinite(escalado) || std::fabs(escalado) >= 9.2e18)
        Recusa(c, QStringLiteral("o valor ") + QString::number(x, 'g', 17) + QStringLiteral(" não cabe em ") +
                      TipoColunaImportada(c));
    return fb::Decimal{std::llround(escalado), -decimais};
}

}  // namespace

QString NomeCampoImportado(const QString& nome) {
    return QLatin1Char('"') + nome.toUpper().replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

QString TipoColunaImportada(const desktop::DefCampo& campo) {
    // A dBase number (a width, maybe decimals) takes the exact type the
    // migration gives it.
    if (NumeroDBase(campo)) return TipoColunaFirebird(campo);
    const int tamanho = std::max(1, campo.Size);
    QString t = TipoFirebirdDoCliente(campo.DataType, TextoDeTamanho(campo.DataType) ? tamanho : campo.Size);
    if (TextoDeTamanho(campo.DataType)) {
        const QString n = QString::number(tamanho);
        t.replace(QLatin1Char('(') + n + QLatin1Char(')'), QStringLiteral(" ( ") + n + QStringLiteral(" )"));
    }
    return t;
}

QStringList TextoCriaTabelaDaOrigem(const QString& nome, const std::vector<desktop::DefCampo>& campos,
                                    const std::vector<desktop::DefIndice>& indices, int chave) {
    std::vector<DefinicaoIndice> chaves;
    if (chave >= 0 && size_t(chave) < indices.size()) chaves.push_back({indices[size_t(chave)].Fields});
    QStringList linhas;
    linhas << QStringLiteral("CREATE TABLE ") + TInfConsulta::NomeSql(nome) + QStringLiteral(" ( ");
    for (size_t i = 0; i < campos.size(); ++i) {
        const desktop::DefCampo& c = campos[i];
        QString linha = NomeCampoImportado(c.Name) + QLatin1Char(' ') + TipoColunaImportada(c);
        if (CampoEhChavePrimaria(c.Name, chaves)) linha += QStringLiteral(" NOT NULL ");
        if (i + 1 < campos.size()) linha += QStringLiteral(", ");
        linhas << linha;
    }
    linhas << QStringLiteral(")") << QString();
    return linhas;
}

fb::Value ValorImportado(const desktop::DefCampo& c, const fb::Value& v) {
    const int tipo = c.DataType;
    if (Inteiro(tipo)) {
        if (v.isNull()) return fb::Value(int64_t(0));
        if (std::holds_alternative<int64_t>(v.storage())) return v;
        const fb::Decimal d = Exato(c, v).rescaled(0);
        return fb::Value(d.value);
    }
    switch (tipo) {
        case ftFloat:
            if (NumeroDBase(c)) {
                try {
                    return ValorColunaFirebird(c, v.isNull() ? fb::Value(fb::Decimal{0, 0}) : v);
                } catch (const fb::Error& e) {
                    Recusa(c, e.message());
                }
            }
            if (v.isNull()) return fb::Value(0.0);
            if (std::holds_alternative<double>(v.storage())) return v;
            return fb::Value(v.toDouble());
        case ftCurrency:
        case ftBCD:
        case ftFMTBcd:
            if (v.isNull()) return fb::Value(fb::Decimal{0, -DecimaisDaColuna(c)});
            return fb::Value(Exato(c, v));
        case ftBoolean:
            if (v.isNull()) return {};
            return fb::Value(v.toBool() ? QStringLiteral("T") : QStringLiteral("F"));
        case ftDate:
            if (v.isNull()) return {};
            if (auto m = std::get_if<QDateTime>(&v.storage())) return fb::Value(m->date());
            return v;
        case ftTime:
        case ftDateTime:
        case ftTimeStamp:
            return v;
        case ftMemo:
        case ftFmtMemo:
            if (v.isNull()) return fb::Value(QString(QLatin1String("")));
            if (auto b = std::get_if<QByteArray>(&v.storage())) return fb::Value(text::Cp1252::decode(*b));
            return v;
        case ftBytes:
        case ftVarBytes:
            if (v.isNull()) return fb::Value(QByteArray(""));
            return v;
    }
    if (Binario(tipo)) return v;
    // The text kinds.
    if (v.isNull()) return fb::Value(QString(QLatin1String("")));
    if (std::holds_alternative<QString>(v.storage())) return v;
    return fb::Value(v.toString());
}

// ------------------------------------------------------------ the copy

CopiaRegistrosFirebird::CopiaRegistrosFirebird(const fb::ConnectParams& destino, const QString& origem, desktop::TipoTabela tipo,
                               const QString& tabela, QObject* parent)
    : QObject(parent), destino_(destino), origem_(origem), tipo_(tipo), tabela_(tabela) {}

void CopiaRegistrosFirebird::Executa() {
    Resumo = ResumoCopia();
    fb::Database db(destino_);
    int registro = 0;
    try {
        const desktop::Conteudo origem =
            tipo_ == desktop::TipoTabela::DBase ? desktop::LeDBase(origem_) : desktop::LeParadox(origem_);
        Resumo.total = int(origem.linhas.size());
        db.Open();
        fb::Transaction& tr = db.DefaultTransaction();
        tr.StartTransaction();
        QStringList colunas, marcas;
        for (const desktop::DefCampo& c : origem.campos) {
            colunas << NomeCampoImportado(c.Name);
            marcas << QStringLiteral("?");
        }
        fb::BoundCommand insere(db, tr,
                                QStringLiteral("INSERT INTO ") + TInfConsulta::NomeSql(tabela_) + QStringLiteral(" ( ") +
                                    colunas.join(QStringLiteral(", ")) + QStringLiteral(" ) VALUES ( ") +
                                    marcas.join(QStringLiteral(", ")) + QStringLiteral(" )"));
        QElapsedTimer relogio;
        relogio.start();
        qint64 ultimoAviso = -1;
        std::vector<fb::Value> valores(origem.campos.size());
        for (const std::vector<fb::Value>& linha : origem.linhas) {
            if (Interrompe) {
                Resumo.interrompida = true;
                break;
            }
            ++registro;
            Resumo.alcancado = registro;
            if (AoIniciarRegistro) AoIniciarRegistro(registro);
            for (size_t i = 0; i < origem.campos.size(); ++i)
                valores[i] = ValorImportado(origem.campos[i], i < linha.size() ? linha[i] : fb::Value());
            insere.Execute(valores);
            const qint64 agora = relogio.elapsed();
            if (ultimoAviso < 0 || agora - ultimoAviso >= IntervaloAvisosMs) {
                ultimoAviso = agora;
                emit RegistroCopiado(registro);
            }
        }
        // The one point where records stay: a cancel keeps none.
        if (Resumo.interrompida) {
            tr.Rollback();
        } else {
            registro = 0;
            tr.Commit();
            Resumo.gravados = Resumo.total;
        }
    } catch (const std::exception& e) {
        Resumo.falha = consulta::TextoDoErro(e);
        Resumo.registro = registro;
        Resumo.gravados = 0;
        try {
            if (db.DefaultTransaction().InTransaction()) db.DefaultTransaction().Rollback();
        } catch (...) {
        }
    } catch (...) {
        Resumo.falha = QStringLiteral("falha desconhecida");
        Resumo.registro = registro;
        Resumo.gravados = 0;
        try {
            if (db.DefaultTransaction().InTransaction()) db.DefaultTransaction().Rollback();
        } catch (...) {
        }
    }
    try {
        if (db.Connected()) db.Close();
    } catch (const std::exception& e) {
        if (Resumo.falha.isEmpty()) Resumo.falha = consulta::TextoDoErro(e);
    } catch (...) {
    }
}

}  // namespace pranchelo
