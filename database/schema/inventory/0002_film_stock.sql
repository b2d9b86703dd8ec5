-- The X-ray film stock movements the film windows post at the sites that keep film stock: one
-- row per film-size slot and change, "CS" for films used, "CC" for films wasted. The quantity is
-- the change of the slot's count (negative for a correction downward). Values 9 to 12 are the
-- inventory module's own; the windows send them fixed.
CREATE TABLE inventory.tbInvXRFilmStock (
    MovementID {{IDENTITY}},
    Kind VARCHAR(2) NOT NULL,
    HospNum VARCHAR(20),
    IdNum VARCHAR(20),
    FilmCode VARCHAR(10),
    TransDate {{TIMESTAMP}},
    TransType VARCHAR(2),
    RefNum VARCHAR(30),
    Quantity NUMERIC(12,2),
    Value9 VARCHAR(20),
    Value10 VARCHAR(20),
    Value11 VARCHAR(20),
    LocationID VARCHAR(20),
    UserID VARCHAR(20)
);
CREATE INDEX {{INDEX inventory.ix_tbInvXRFilmStock_RefNum ON inventory.tbInvXRFilmStock}}
    (RefNum, FilmCode);
