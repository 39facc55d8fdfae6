/*
 * Stores NF-e notes from XML files as rows in the import's tables, through Firebird's interface
 * API. The constructor prepares the statements, opens a batch row and loads the cancelled keys;
 * after that each call to Importa takes one file from disk to the tables. Values go from the
 * parsed document through Liga or direct calls into a Comando's message buffer, which is reused
 * from row to row, so a column has to be set again, or set to null, before each execution. Status
 * object, transaction, file buffer and document are shared by the whole instance, so calls must
 * not overlap. The caller makes the last commit.
 */
#pragma once
// The NF-e import bench's independent limit: the rows of TrenaNfe.h's
// yardstick (the same tables, columns and values) written as directly as
// the engine's OO API allows, with nothing of the product's code:
//
// - a file read whole into one buffer kept from note to note and parsed in
//   place by pugixml;
// - each group walked once, every element handed to its column through a
//   map of the table's column names made once (the first element of a name
//   in document order wins, as the yardstick's descendant search finds it);
// - every value converted once straight into the input message of an
//   INSERT prepared once per table, whose parameters the engine described
//   once; one status object for every call;
// - the import's database work per note and no more: the stored-note
//   look-up by access key, one savepoint, the note code and the product
//   codes taken from blocks of 100 drawn from the generators (as the
//   import's batch draws them, so the codes are the same), the accepted
//   cancellations read once per batch, and a commit every so many notes.
//
// It knows the groups of the generated notes only, as the yardstick does.
#include "TrenaNfe.h"

#include <firebird/Interface.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace trenanfe {

// The caller keeps ownership of the attachment and the transaction. The transaction must outlive
// this object, since the commands and Confirma go on using it. Copying is barred because each
// command holds a reference to this object's st_.
class Limite {
    using Status = Firebird::ThrowStatusWrapper;

    // One statement prepared once, with its input message laid out as the
    // engine describes it.
    class Comando {
    public:
        // Metadata is kept only when the statement has fields on that side; otherwise entrada_ or
        // saida_ stays null, which later tells the execution calls that there is no message to
        // pass. The 3 is the SQL dialect.
        Comando(Status& st, Firebird::IAttachment* att, Firebird::ITransaction* tra, const std::string& sql)
            : st_(st), tra_(tra) {
            stmt_ = att->prepare(&st_, tra, unsigned(sql.size()), sql.c_str(), 3, 0);
            Firebird::IMessageMetadata* e = stmt_->getInputMetadata(&st_);
            if (e->getCount(&st_) > 0) {
                entrada_ = e;
                buf_.assign(e->getMessageLength(&st_), 0);
                for (unsigned i = 0; i < e->getCount(&st_); ++i) {
                    Coluna c;
                    // The low bit of a Firebird type code only marks the field as nullable.
                    // Clearing it lets the type be compared directly with the SQL_ constants
                    // below.
                    c.tipo = e->getType(&st_, i) & ~1u;
                    c.largura = e->getLength(&st_, i);
                    // The engine gives decimals as a negative scale, so a NUMERIC(15,2) reports -2
                    // and is kept here as 2 places.
                    c.casas = -e->getScale(&st_, i);
                    c.valor = e->getOffset(&st_, i);
                    c.nulo = e->getNullOffset(&st_, i);
                    cols_.push_back(c);
                }
            } else {
                e->release();
            }
            Firebird::IMessageMetadata* s = stmt_->getOutputMetadata(&st_);
            if (s->getCount(&st_) > 0) {
                saida_ = s;
                saidaBuf_.assign(s->getMessageLength(&st_), 0);
                // Only the first output column is described, as the readers below take no other;
                // further columns are fetched into the buffer but not looked at.
                saidaTipo_ = s->getType(&st_, 0) & ~1u;
                saidaValor_ = s->getOffset(&st_, 0);
            } else {
                s->release();
            }
        }
        // Runs while st_ is still usable, which is why Limite drops its commands before disposing
        // of the status. An engine error is swallowed because an exception leaving a destructor
        // would end the program.
        ~Comando() {
            try {
                if (entrada_) entrada_->release();
                if (saida_) saida_->release();
                stmt_->free(&st_);
            } catch (const Firebird::FbException&) {
            }
        }
        Comando(const Comando&) = delete;
        Comando& operator=(const Comando&) = delete;

        unsigned Colunas() const { return unsigned(cols_.size()); }

        void Nulo(unsigned i) { Marca(cols_[i], -1); }
        // Stores v as the raw content of the field. For an exact numeric column the caller must
        // already have applied the scale, so 12.35 in a column with 2 places comes in as 1235, and
        // the result has to fit the column's width.
        void Inteiro(unsigned i, int64_t v) {
            const Coluna& c = cols_[i];
            // The null flag has to be cleared here, because the buffer may still hold the -1 left
            // by an earlier row.
            Marca(c, 0);
            unsigned char* p = buf_.data() + c.valor;
            switch (c.tipo) {
                case SQL_SHORT: Poe(p, int16_t(v)); break;
                case SQL_LONG: Poe(p, int32_t(v)); break;
                case SQL_INT64: Poe(p, v); break;
                case SQL_DOUBLE: Poe(p, double(v)); break;
                case SQL_FLOAT: Poe(p, float(v)); break;
                default: throw std::runtime_error("parâmetro não numérico");
            }
        }
        void Texto(unsigned i, std::string_view v) {
            const Coluna& c = cols_[i];
            // Both sizes are in bytes, not characters, so an accented letter in UTF-8 counts as
            // two. Too long a text is refused rather than cut, which also keeps the copy below
            // inside the field.
            if (v.size() > c.largura) throw std::runtime_error("texto maior que o parâmetro");
            Marca(c, 0);
            unsigned char* p = buf_.data() + c.valor;
            if (c.tipo == SQL_VARYING) {
                // A VARYING field is a two-byte length followed by the bytes; what an earlier,
                // longer value left after them is ignored by the engine.
                Poe(p, uint16_t(v.size()));
                std::memcpy(p + 2, v.data(), v.size());
            } else if (c.tipo == SQL_TEXT) {
                // A CHAR field carries no length, so the rest must be filled with blanks or the
                // tail of the previous row's value would be stored.
                std::memset(p, ' ', c.largura);
                std::memcpy(p, v.data(), v.size());
            } else {
                throw std::runtime_error("parâmetro não é texto");
            }
        }
        // The element's text as its column takes it, the yardstick's rules:
        // empty is null; text as it stands; an exact number at the column's
        // scale, rounded half away from zero; a floating one; a date from
        // "yyyy-mm-dd" (a text column keeps it as mm/dd/yyyy).
        void Valor(unsigned i, std::string_view v, bool data = false) {
            if (v.empty()) return Nulo(i);
            const Coluna& c = cols_[i];
            const bool texto = c.tipo == SQL_VARYING || c.tipo == SQL_TEXT;
            if (data) {
                // Only the first ten characters count, so a date with time such as
                // "2024-03-15T10:20:00-03:00" is accepted and gives 03/15/2024 in a text column.
                if (v.size() < 10 || v[4] != '-' || v[7] != '-') throw std::runtime_error("data inválida");
                if (texto) {
                    const char t[10] = {v[5], v[6], '/', v[8], v[9], '/', v[0], v[1], v[2], v[3]};
                    return Texto(i, std::string_view(t, 10));
                }
                if (c.tipo != SQL_TYPE_DATE) throw std::runtime_error("parâmetro não é DATE");
                auto d = [&](size_t p, size_t k) {
                    int x = 0;
                    for (size_t j = p; j < p + k; ++j) x = x * 10 + (v[j] - '0');
                    return x;
                };
                Marca(c, 0);
                // A Firebird DATE is a 32-bit count of days from 17 November 1858, hence the
                // conversion from year, month and day.
                Poe(buf_.data() + c.valor, int32_t(bench::ComandoCru::DiasDesde1858(d(0, 4), d(5, 2), d(8, 2))));
                return;
            }
            if (texto) return Texto(i, v);
            if (c.tipo == SQL_DOUBLE || c.tipo == SQL_FLOAT) {
                char num[64];
                const size_t n = std::min(v.size(), sizeof num - 1);
                std::memcpy(num, v.data(), n);
                // strtod needs a terminated string, which a string_view doesn't promise, so the
                // digits are copied to a local buffer first.
                num[n] = 0;
                const double x = std::strtod(num, nullptr);
                Marca(c, 0);
                if (c.tipo == SQL_DOUBLE) Poe(buf_.data() + c.valor, x);
                else Poe(buf_.data() + c.valor, float(x));
                return;
            }
            const bool negativo = v.front() == '-';
            if (negativo) v.remove_prefix(1);
            int64_t x = 0;
            // Counts the digits seen after the point, with -1 meaning no point yet. With 2 places,
            // "12.345" builds 1234 from the kept digits, the 5 sets sobe, and the result is 1235.
            int depois = -1;
            bool sobe = false;
            for (char ch : v) {
                if (ch == '.') {
                    if (depois >= 0) throw std::runtime_error("número inválido");
                    depois = 0;
                    continue;
                }
                if (ch < '0' || ch > '9') throw std::runtime_error("número inválido");
                if (depois >= c.casas) {
                    // Only the first digit beyond the column's scale decides the rounding.
                    // Counting on past it keeps later digits from changing the choice: at 2 places
                    // "1.2349" looks at the 4 and gives 123, whatever the 9 says.
                    if (depois == c.casas) sobe = ch >= '5';
                    ++depois;
                    continue;
                }
                x = x * 10 + (ch - '0');
                if (depois >= 0) ++depois;
            }
            // Fills up the places the text didn't give: at 2 places "7" becomes 700 and "1.5" goes
            // from 15 to 150.
            for (int k = depois < 0 ? 0 : depois; k < c.casas; ++k) x *= 10;
            // The sign was taken off before, so adding one here moves away from zero on both
            // sides: "-2.5" at 0 places becomes 3 and is then stored as -3.
            if (sobe) ++x;
            Inteiro(i, negativo ? -x : x);
        }

        void Executa() {
            stmt_->execute(&st_, tra_, entrada_, entrada_ ? buf_.data() : nullptr, saida_,
                           saida_ ? saidaBuf_.data() : nullptr);
        }
        // For statements that give exactly one row whose first column is a non-null integer, such
        // as a generator call or a key procedure. The null flag isn't read, and any scale is left
        // unapplied.
        int64_t ExecutaInteiro() {
            Executa();
            const unsigned char* p = saidaBuf_.data() + saidaValor_;
            switch (saidaTipo_) {
                case SQL_SHORT: return Le<int16_t>(p);
                case SQL_LONG: return Le<int32_t>(p);
                case SQL_INT64: return Le<int64_t>(p);
                default: throw std::runtime_error("a saída não é inteira");
            }
        }
        // Runs the SELECT; gives whether it found a row.
        bool AchaLinha() {
            // The output metadata is passed on opening so that the fetched row has the same layout
            // as saidaBuf_. The cursor is closed after one fetch, as only the existence of a row
            // matters.
            Firebird::IResultSet* rs = stmt_->openCursor(&st_, tra_, entrada_, entrada_ ? buf_.data() : nullptr, saida_, 0);
            const bool achou = rs->fetchNext(&st_, saidaBuf_.data()) == Firebird::IStatus::RESULT_OK;
            rs->close(&st_);
            return achou;
        }
        // Every row's first column, a text.
        void Textos(std::unordered_set<std::string>& r) {
            Firebird::IResultSet* rs = stmt_->openCursor(&st_, tra_, entrada_, entrada_ ? buf_.data() : nullptr, saida_, 0);
            while (rs->fetchNext(&st_, saidaBuf_.data()) == Firebird::IStatus::RESULT_OK) {
                const unsigned char* p = saidaBuf_.data() + saidaValor_;
                // The null flag isn't looked at, so the query itself has to leave nulls out, as
                // the one in the constructor does. A column that isn't VARYING adds nothing to the
                // set.
                if (saidaTipo_ == SQL_VARYING) r.emplace(reinterpret_cast<const char*>(p + 2), Le<uint16_t>(p));
            }
            rs->close(&st_);
        }

    private:
        // One parameter's place in the message: type without the nullable bit, size in bytes,
        // decimal places, and the offsets of the value and of its null flag from the start of the
        // buffer.
        struct Coluna {
            unsigned tipo = 0, largura = 0;
            int casas = 0;
            unsigned valor = 0, nulo = 0;
        };
        void Marca(const Coluna& c, int16_t n) { Poe(buf_.data() + c.nulo, n); }
        template <class T>
        static void Poe(unsigned char* p, T v) {
            // Copying bytes avoids reading or writing through a cast pointer, which would depend
            // on alignment and break the aliasing rules.
            std::memcpy(p, &v, sizeof v);
        }
        template <class T>
        static T Le(const unsigned char* p) {
            T v;
            std::memcpy(&v, p, sizeof v);
            return v;
        }

        Status& st_;
        Firebird::ITransaction* tra_;
        Firebird::IStatement* stmt_ = nullptr;
        Firebird::IMessageMetadata* entrada_ = nullptr;
        Firebird::IMessageMetadata* saida_ = nullptr;
        std::vector<unsigned char> buf_, saidaBuf_;
        std::vector<Coluna> cols_;
        unsigned saidaTipo_ = 0, saidaValor_ = 0;
    };

    // A table's INSERT and the columns its group's elements fill, by the
    // element's name in upper case.
    struct Insercao {
        std::unique_ptr<Comando> comando;
        std::unordered_map<std::string, unsigned> porNome;
        // One bit per column position, set once an element of the current group has taken that
        // column. Being 64 bits wide, it can serve only positions 0 to 63, and the same holds for
        // datas.
        uint64_t ligadas = 0;
        uint64_t datas = 0;  // the columns that keep a date
    };

    // Codes taken from a generator in blocks, as the import's batch takes them.
    struct Bloco {
        // Both ends are inclusive, so the starting values describe an empty block (0 - 1 + 1 = 0
        // codes left) and the first request draws from the generator.
        int64_t proximo = 1, ultimo = 0;
    };

public:
    Limite(Firebird::IAttachment* att, Firebird::ITransaction* tra, int notasPorConfirmacao)
        : st_(Firebird::fb_get_master_interface()->getStatus()), tra_(tra), porConfirmacao_(notasPorConfirmacao) {
        // Commands are stored in the order of Tabelas() and later picked by Id, so the two orders
        // have to agree; a mismatch would send rows to the wrong table.
        for (const Tabela& t : Tabelas()) {
            std::string sql = std::string("INSERT INTO ") + t.nome + " (";
            for (size_t i = 0; i < t.colunas.size(); ++i) sql += std::string(i ? "," : "") + t.colunas[i];
            sql += ") VALUES (?";
            for (size_t i = 1; i < t.colunas.size(); ++i) sql += ",?";
            Insercao ins;
            ins.comando = std::make_unique<Comando>(st_, att, tra, sql + ")");
            for (unsigned i = 0; i < t.colunas.size(); ++i) {
                std::string nome = t.colunas[i];
                // Names are put in upper case here and again in Liga, so an element such as
                // "xNome" meets its column whatever the case used in the table list.
                for (char& ch : nome) ch = char(std::toupper((unsigned char)ch));
                ins.porNome.emplace(std::move(nome), i);
            }
            insere_.push_back(std::move(ins));
        }
        dEmi_ = ColunaDe(insere_[Ide], "DEMI");
        // These two columns go through the date rule of Valor when Liga meets their elements;
        // without the bits their text would be taken as it stands.
        insere_[Ide].datas = uint64_t(1) << dEmi_ | uint64_t(1) << ColunaDe(insere_[Ide], "DSAIENT");
        gravada_ = std::make_unique<Comando>(
            st_, att, tra, "SELECT FIRST 1 CODIGOIMP, PATHARQ, NOMEARQ FROM X000_ARQXML WHERE INFNFE_ID = ?");
        // GEN_ID gives the value after the step, which is the last code of the block: an answer of
        // 300 means that 201 to 300 belong to this run.
        geraNota_ = std::make_unique<Comando>(st_, att, tra, "SELECT GEN_ID(GEN_X001_IDE, 100) FROM RDB$DATABASE");
        geraProd_ = std::make_unique<Comando>(st_, att, tra,
                                              "SELECT GEN_ID(GEN_X111_PROD, CAST(? AS BIGINT)) FROM RDB$DATABASE");
        salva_ = std::make_unique<Comando>(st_, att, tra, "SAVEPOINT NOTA_XML");
        solta_ = std::make_unique<Comando>(st_, att, tra, "RELEASE SAVEPOINT NOTA_XML");
        {
            Comando lote(st_, att, tra, "EXECUTE PROCEDURE PROC_GEN_X000_0_IMPXML");
            lote_ = lote.ExecutaInteiro();
            Comando l(st_, att, tra, "INSERT INTO X000_0_IMPXML (CODIGO, DESCRICAO, CONTROLE) VALUES (?, ?, 0)");
            l.Inteiro(0, lote_);
            l.Texto(1, "limite");
            l.Executa();
        }
        // Commits the batch row before any note, so it stands even if the first notes are undone.
        Confirma();
        Comando c(st_, att, tra,
                  "SELECT CHAVENFE FROM X380_EVENTOS WHERE TPEVENTO = '110111' AND CSTAT IN ( '101', '135', '136', "
                  "'151', '155' ) AND CHAVENFE IS NOT NULL");
        c.Textos(canceladas_);
    }
    ~Limite() {
        // The commands hold a reference to st_ and use it while being freed, so they must go
        // before the status is disposed of. Nothing is committed here.
        insere_.clear();
        gravada_.reset();
        geraNota_.reset();
        geraProd_.reset();
        salva_.reset();
        solta_.reset();
        st_.dispose();
    }
    Limite(const Limite&) = delete;
    Limite& operator=(const Limite&) = delete;

    // One file of the folder (which ends in '/').
    void Importa(const std::string& pasta, const std::string& nome) {
        caminho_.assign(pasta).append(nome);
        std::FILE* f = std::fopen(caminho_.c_str(), "rb");
        if (!f) throw std::runtime_error("arquivo não aberto: " + nome);
        std::fseek(f, 0, SEEK_END);
        const long tamanho = std::ftell(f);
        std::fseek(f, 0, SEEK_SET);
        // The previous document still points into this buffer, so none of its nodes or texts may
        // be used from here until the load below replaces it.
        bytes_.resize(size_t(tamanho));
        const size_t lidos = std::fread(bytes_.data(), 1, bytes_.size(), f);
        std::fclose(f);
        if (lidos != bytes_.size()) throw std::runtime_error("arquivo não lido: " + nome);
        // Parsing in place makes the document's strings point into bytes_, which must stay
        // unchanged while the note is being stored. The declaration flag is needed because pugixml
        // drops the XML declaration by default, and the X000_ARQXML row keeps its attributes.
        if (!doc_.load_buffer_inplace(bytes_.data(), bytes_.size(), pugi::parse_default | pugi::parse_declaration))
            throw std::runtime_error("XML inválido: " + nome);
        const pugi::xml_node decl = doc_.first_child();
        const pugi::xml_node proc = doc_.document_element();
        // A missing element gives a null node, whose children and attributes read as empty, so
        // these chained look-ups need no test at each step.
        const pugi::xml_node inf = proc.child("NFe").child("infNFe");
        id_ = inf.attribute("Id").value();
        // The key is looked up and stored in upper case; both uses must keep the same form, or a
        // note already stored would not be found.
        for (char& ch : id_) ch = char(std::toupper((unsigned char)ch));

        gravada_->Texto(0, id_);
        // Leaves before the savepoint and the codes are taken, so a repeated note uses up no code
        // and counts neither for the commit interval nor for canceladas.
        if (gravada_->AchaLinha()) return;  // already stored

        salva_->Executa();
        const int64_t nota = DoBloco(blocoNota_, *geraNota_, 1, false);
        int itens = 0;
        // Items are counted first so that their codes can be taken in one request and are
        // consecutive within the note; the loop below just increments prod.
        for (pugi::xml_node d = inf.child("det"); d; d = d.next_sibling("det")) ++itens;
        int64_t prod = itens > 0 ? DoBloco(blocoProd_, *geraProd_, itens, true) : 0;

        const pugi::xml_node ide = inf.child("ide"), emitente = inf.child("emit");
        const std::string_view dhEmi = TextoDe(ide.child("dhEmi"));
        {
            Insercao& t = insere_[Ide];
            Comando& c = *t.comando;
            c.Inteiro(0, nota);
            c.Inteiro(1, lote_);
            c.Texto(2, id_);
            Filhos(t, 3, ide);
            const std::string_view dEmi = TextoDe(ide.child("dEmi"));
            // Must come after Filhos, which clears this column and may have filled it. The older
            // dEmi is preferred and dhEmi serves when it is empty; if both are, the column is
            // null.
            c.Valor(dEmi_, dEmi.empty() ? dhEmi : dEmi, true);
            c.Executa();
        }
        Grupo(Emit, nota, emitente);
        Grupo(Dest, nota, inf.child("dest"));

        const pugi::xml_node enderEmit = emitente.child("enderEmit");
        std::string_view cnpjEmit = TextoDe(emitente.child("CNPJ"));
        // An issuer who is a person has a CPF in place of the CNPJ.
        if (cnpjEmit.empty()) cnpjEmit = TextoDe(emitente.child("CPF"));
        const std::string_view ufEmit = TextoDe(enderEmit.child("UF")), munEmit = TextoDe(enderEmit.child("xMun"));
        // Relies on the folder ending in a slash, so it can't be empty. This form goes to the rows
        // of unforeseen elements, while the file's own row keeps the slash.
        const std::string_view pastaSemBarra(pasta.data(), pasta.size() - 1);
        for (pugi::xml_node det = inf.child("det"); det; det = det.next_sibling("det")) {
            const int64_t codigo = prod++;
            const std::string_view nItem = Aparado(det.attribute("nItem").value());
            const pugi::xml_node p = det.child("prod");
            {
                Insercao& t = insere_[Prod];
                Comando& c = *t.comando;
                c.Inteiro(0, codigo);
                c.Inteiro(1, nota);
                c.Valor(2, cnpjEmit);
                c.Valor(3, ufEmit);
                c.Valor(4, munEmit);
                c.Valor(5, dhEmi, true);
                c.Valor(6, nItem);
                c.Valor(7, TextoDe(p.child("cProd")));
                c.Valor(8, nItem);
                // Starts at column 9, so an element whose name matches one of the columns bound by
                // hand above is ignored instead of overwriting it.
                Filhos(t, 9, p);
                c.Executa();
            }
            for (pugi::xml_node g = det.child("imposto").first_child(); g; g = g.next_sibling()) {
                const std::string_view grupo = g.name();
                if (grupo == "ICMS") {
                    const pugi::xml_node icms = g.child("ICMS00");
                    // Stops the run instead of storing the item without its tax, since another
                    // ICMS group would make the measured rows incomplete.
                    if (!icms) throw std::runtime_error("o limite só conhece o ICMS00");
                    Insercao& a = insere_[Icms00];
                    a.comando->Inteiro(0, nota);
                    a.comando->Valor(1, nItem);
                    Descendentes(a, 2, icms);
                    a.comando->Executa();
                    // The same group fills a second table, whose row also carries the product
                    // code; hence the columns of the elements start one position later.
                    Insercao& b = insere_[DetIcms];
                    b.comando->Inteiro(0, nota);
                    b.comando->Inteiro(1, codigo);
                    b.comando->Valor(2, nItem);
                    Descendentes(b, 3, icms);
                    b.comando->Executa();
                } else if (grupo == "IPI") {
                    Insercao& a = insere_[Ipi];
                    a.comando->Inteiro(0, nota);
                    a.comando->Inteiro(1, codigo);
                    a.comando->Valor(2, nItem);
                    // Walks all levels because the IPI values sit inside a nested group, not
                    // directly below the IPI element.
                    Descendentes(a, 3, g);
                    a.comando->Executa();
                } else if (grupo == "PIS" || grupo == "COFINS") {
                    // These two groups are passed over on purpose, without a row, so they don't
                    // fall into the unforeseen elements below.
                    continue;
                } else {
                    // An element the import has no place for, kept as such.
                    Comando& c = *insere_[NaoPrevisto].comando;
                    c.Inteiro(0, nota);
                    c.Texto(1, "PegaDetImpostoNfe");
                    c.Texto(2, grupo);
                    c.Valor(3, TextoDe(g));
                    c.Texto(4, id_);
                    c.Texto(5, pastaSemBarra);
                    c.Texto(6, nome);
                    c.Executa();
                }
            }
        }
        const pugi::xml_node transp = inf.child("transp"), cobr = inf.child("cobr");
        // Grupo writes its row even when the group is absent: a note without volumes still gets
        // one with the note code and nulls.
        Grupo(IcmsTot, nota, inf.child("total").child("ICMSTot"));
        Grupo(Vol, nota, transp.child("vol"));
        {
            Insercao& t = insere_[Transp];
            t.comando->Inteiro(0, nota);
            t.comando->Valor(1, TextoDe(transp.child("modFrete")));
            Descendentes(t, 2, transp.child("transporta"));
            t.comando->Executa();
        }
        Grupo(Fatura, nota, cobr.child("fat"));
        {
            const pugi::xml_node dup = cobr.child("dup");
            Comando& c = *insere_[Duplicata].comando;
            c.Inteiro(0, nota);
            c.Valor(1, TextoDe(dup.child("nDup")));
            c.Valor(2, TextoDe(dup.child("dVenc")), true);
            c.Valor(3, TextoDe(dup.child("vDup")));
            c.Executa();
        }
        Grupo(InfCpl, nota, inf.child("infAdic"));
        {
            const pugi::xml_node prot = proc.child("protNFe"), infProt = prot.child("infProt");
            Comando& c = *insere_[ArqXml].comando;
            c.Inteiro(0, nota);
            c.Texto(1, pasta);
            c.Texto(2, nome);
            // The declaration's attributes as the import keeps them: "name=value".
            pugi::xml_attribute a = decl.type() == pugi::node_declaration ? decl.first_attribute() : pugi::xml_attribute();
            // Two columns are always set: version="1.0" encoding="UTF-8" gives "version=1.0" and
            // "encoding=UTF-8". A missing attribute gives null, and a third one isn't kept.
            for (unsigned i = 3; i <= 4; ++i) {
                if (a) {
                    par_.assign(a.name()).append(1, '=').append(a.value());
                    c.Valor(i, par_);
                    a = a.next_attribute();
                } else {
                    c.Nulo(i);
                }
            }
            c.Valor(5, Aparado(proc.attribute("versao").value()));
            c.Valor(6, Aparado(prot.attribute("versao").value()));
            c.Valor(7, Aparado(infProt.attribute("Id").value()));
            c.Texto(8, "0");
            c.Texto(9, "0");
            c.Texto(10, id_);
            c.Valor(11, Aparado(inf.attribute("versao").value()));
            c.Inteiro(12, lote_);
            // No element feeds this column, yet it must be marked: the buffer starts zeroed, which
            // means "not null", so an unmarked column would be sent as an empty value.
            c.Nulo(13);
            c.Valor(14, TextoDe(infProt.child("cStat")));
            c.Executa();
        }
        solta_->Executa();

        // After the note: whether an accepted cancellation of its key is known.
        if (id_.size() > 3) canceladas += canceladas_.count(id_.substr(3));
        // Only stored notes reach this point. With an interval of 100, the hundredth commits and
        // the count starts again.
        if (++semConfirmar_ >= porConfirmacao_) Confirma();
    }

    void Confirma() {
        // A retaining commit keeps the same transaction handle usable, so tra_ and the commands
        // that hold it go on working. The caller has to call this after the last file, or the
        // notes since the previous commit stay uncommitted.
        tra_->commitRetaining(&st_);
        semConfirmar_ = 0;
    }

    // Counts notes stored by this object whose key is among the cancellations read at
    // construction; later events aren't seen.
    int64_t canceladas = 0;

private:
    static unsigned ColunaDe(const Insercao& t, const char* nome) { return t.porNome.at(nome); }

    // The columns from the first given on, null, then each from the first
    // element of its name (upper case) among the group's children, or
    // below them all.
    void Liga(Insercao& t, unsigned primeira, pugi::xml_node grupo, bool abaixo) {
        Comando& c = *t.comando;
        // Clears the previous row's values first, so that elements this note doesn't have come out
        // as null. A null group therefore leaves a row of nulls from primeira on.
        for (unsigned i = primeira; i < c.Colunas(); ++i) c.Nulo(i);
        t.ligadas = 0;
        if (!grupo) return;
        const auto visita = [&](pugi::xml_node n) {
            const char* nome = n.name();
            size_t k = 0;
            for (; nome[k] && k < sizeof maiusculo_ - 1; ++k) maiusculo_[k] = char(std::toupper((unsigned char)nome[k]));
            chave_.assign(maiusculo_, k);
            const auto it = t.porNome.find(chave_);
            // Skips an element with no column, one whose column the caller has bound itself, and a
            // repeated name whose column is already taken.
            if (it == t.porNome.end() || it->second < primeira || (t.ligadas >> it->second & 1)) return;
            // The column is marked before its value is looked at, so an empty first element still
            // claims it: a later element of the same name doesn't fill the null.
            t.ligadas |= uint64_t(1) << it->second;
            c.Valor(it->second, TextoDe(n), t.datas >> it->second & 1);
        };
        if (!abaixo) {
            for (pugi::xml_node n = grupo.first_child(); n; n = n.next_sibling())
                if (n.type() == pugi::node_element) visita(n);
            return;
        }
        // Document order below the group.
        pugi::xml_node n = grupo.first_child();
        while (n && n != grupo) {
            if (n.type() == pugi::node_element) visita(n);
            if (n.first_child()) {
                n = n.first_child();
            } else {
                while (n != grupo && !n.next_sibling()) n = n.parent();
                if (n != grupo) n = n.next_sibling();
            }
        }
    }
    void Filhos(Insercao& t, unsigned primeira, pugi::xml_node grupo) { Liga(t, primeira, grupo, false); }
    void Descendentes(Insercao& t, unsigned primeira, pugi::xml_node grupo) { Liga(t, primeira, grupo, true); }

    // A row of a table whose columns after the note code are the group's
    // elements of the same names.
    void Grupo(Id t, int64_t nota, pugi::xml_node grupo) {
        Insercao& ins = insere_[t];
        ins.comando->Inteiro(0, nota);
        Descendentes(ins, 1, grupo);
        ins.comando->Executa();
    }

    int64_t DoBloco(Bloco& b, Comando& gerador, int quantos, bool comParametro) {
        // Takes a new block when the current one can't serve the whole request, leaving its
        // remaining codes unused. After 3 codes of 1 to 100, a request for 98 finds 97 left and
        // draws again, so the codes given out together are always consecutive.
        if (b.ultimo - b.proximo + 1 < quantos) {
            // A note with more than 100 items gets a block of exactly its size: 250 items draw 250
            // codes.
            const int n = std::max(quantos, 100);
            if (comParametro) gerador.Inteiro(0, n);
            else if (n != 100) throw std::runtime_error("bloco de notas de outro tamanho");
            b.ultimo = gerador.ExecutaInteiro();
            b.proximo = b.ultimo - n + 1;
        }
        const int64_t primeiro = b.proximo;
        b.proximo += quantos;
        return primeiro;
    }

    Status st_;
    Firebird::ITransaction* tra_;
    int porConfirmacao_;
    int semConfirmar_ = 0;
    int64_t lote_ = 0;
    unsigned dEmi_ = 0;
    std::vector<Insercao> insere_;
    std::unique_ptr<Comando> gravada_, geraNota_, geraProd_, salva_, solta_;
    std::unordered_set<std::string> canceladas_;
    Bloco blocoNota_, blocoProd_;
    pugi::xml_document doc_;
    std::string bytes_, caminho_, id_, par_, chave_;
    char maiusculo_[64];
};

}  // namespace trenanfe
